#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/glyph_source.h"

namespace pa {
namespace {

// Every character but 'x' is a solid box 6 wide and 10 high standing on the baseline, with
// an advance of 8; '#' comes back with a mask that does not match its size.
class BoxGlyphs final : public GlyphSource {
 public:
  bool Measure(char32_t cp, int, GlyphMetrics& metrics) override {
    if (cp == U'x') return false;
    metrics = {0, 6, 0, 10, 8, 10};
    return true;
  }
  GlyphMask Draw(char32_t cp, int) override {
    if (cp == U'#') return {6, 10, std::vector<std::uint8_t>(3, 255)};
    return {6, 10, std::vector<std::uint8_t>(60, 255)};
  }
};

struct Ink {
  int left = 1000, right = -1, top = 1000, bottom = -1, pixels = 0;
};

Ink InkOf(const Canvas& canvas) {
  Ink ink;
  const auto rgba = canvas.Rgba();
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (rgba[static_cast<std::size_t>((y * canvas.Width() + x) * 4 + 3)] < 128) continue;
      ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y),
             std::max(ink.bottom, y), ink.pixels + 1};
    }
  }
  return ink;
}

Ink Painted(std::string_view text, float max_width = 0) {
  BoxGlyphs glyphs;
  Canvas canvas(100, 100);
  canvas.Text(glyphs, text, {50, 50}, 10, Solid({1, 1, 1, 1}), max_width);
  return InkOf(canvas);
}

// Text is painted from whatever glyph source the platform has, with no window: its ink is
// centred on the point given, squeezed to the width allowed, and characters without a glyph
// (or with a broken one) are left out rather than drawn wrong.
TEST(CanvasText, InkIsCentredSqueezedAndMissingGlyphsAreLeftOut) {
  const Ink two = Painted("AB");  // ink 14 wide: two boxes with a gap of 2
  EXPECT_EQ(two.left, 43);
  EXPECT_EQ(two.right, 56);
  EXPECT_EQ(two.top, 45);
  EXPECT_EQ(two.bottom, 54);
  EXPECT_EQ(two.pixels, 2 * 60);

  const Ink squeezed = Painted("AB", 7);
  EXPECT_GE(squeezed.left, 46);
  EXPECT_LE(squeezed.right, 54);
  EXPECT_EQ(squeezed.top, 45);

  const Ink missing = Painted("AxB");  // as if the x were not there
  EXPECT_EQ(missing.left, two.left);
  EXPECT_EQ(missing.pixels, two.pixels);

  const Ink broken = Painted("A#");  // the box of '#' takes its place but draws nothing
  EXPECT_EQ(broken.pixels, 60);
  EXPECT_EQ(Painted("x").pixels, 0);
}

}  // namespace
}  // namespace pa
