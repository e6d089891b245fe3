/*
 * Compares text and pictures drawn with fonts found through fontconfig against the same ones read
 * from a folder with a list. The fixture starts the SDL runtime, then fills that folder from the
 * fontconfig chain and deletes it afterwards. The test gives each source its own FontSet and
 * demands equal metrics, masks and canvas pixels.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "pictures/picture_painters.h"
#include "platform/bundled_font_source.h"
#include "platform/canvas.h"
#include "platform/text_layout.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/sdl_runtime.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

// The desktop's font files copied into a folder of their own with a list of their faces,
// as a platform without installed fonts ships them; no window and no sound are started.
class BundledFontsAsInstalled : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(runtime_.Start({.video = false, .sound = false}, error)) << error;
    folder_ = fs::temp_directory_path() / ("pa-bundled-fonts-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The stream closes when SetUp returns, so the list is complete on disk before the test opens
    // the folder.
    std::ofstream list(folder_ / BundledFontSource::kListName);
    int n = 0;
    for (const FontFile& file : FontconfigFontSource().Chain()) {
      // The running number keeps files of the same name apart, and a file listed for two faces
      // gets two copies; copy_file fails on an existing target.
      const std::string name = std::to_string(++n) + "-" + fs::path(file.path).filename().string();
      fs::copy_file(file.path, folder_ / name);
      list << name << ' ' << file.index << '\n';
    }
    ASSERT_GE(n, 2);
  }
  void TearDown() override { fs::remove_all(folder_); }

  SdlRuntime runtime_;
  fs::path folder_;
};

// False also when either set cannot measure the glyph or the masks are empty, so two missing
// glyphs never count as equal.
bool SameGlyph(FontSet& a, FontSet& b, char32_t cp, int pixels) {
  GlyphMetrics ma, mb;
  if (!a.Measure(cp, pixels, ma) || !b.Measure(cp, pixels, mb)) return false;
  const GlyphMask ga = a.Draw(cp, pixels);
  const GlyphMask gb = b.Draw(cp, pixels);
  return ma.min_x == mb.min_x && ma.max_x == mb.max_x && ma.min_y == mb.min_y &&
         ma.max_y == mb.max_y && ma.advance == mb.advance && ma.ascent == mb.ascent &&
         ga.width == gb.width && ga.height == gb.height && ga.alpha == gb.alpha &&
         !ga.alpha.empty();
}

TEST_F(BundledFontsAsInstalled, DrawEveryScriptAndEveryPictureAsTheInstalledFontsDo) {
  FontSet installed(std::make_unique<FontconfigFontSource>());
  FontSet bundled(std::make_unique<BundledFontSource>(folder_));
  const std::u32string text = DecodeTextLines("Aa9+ ♠♥♦♣↑↓× 大小開始，？").front();
  for (const char32_t cp : text) {
    // A blank leaves no ink, and SameGlyph rejects an empty mask.
    if (IsLayoutBlank(cp)) continue;
    EXPECT_TRUE(bundled.HasGlyph(cp)) << static_cast<unsigned>(cp);
    EXPECT_TRUE(SameGlyph(installed, bundled, cp, 24)) << static_cast<unsigned>(cp);
  }
  for (const Sprite& sprite : {Sprite{"5PK/Sprite/cards", 11}, Sprite{"MaLi/Sprite/Symbols", 7},
                               Sprite{"5PK/Sprite/CompareButtons", 0}}) {
    Canvas a(96, 128), b(96, 128);
    ASSERT_TRUE(PaintSprite(a, installed, sprite));
    ASSERT_TRUE(PaintSprite(b, bundled, sprite));
    EXPECT_EQ(a.Rgba(), b.Rgba()) << sprite.sheet;
  }
}

}  // namespace
}  // namespace pa
