#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_options.h"
#include "app/start_screen.h"
#include "headless/headless_app.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/text_layout.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl_test_support.h"
#include "shell/gs_data.h"

namespace pa {
namespace {

// The contents of the string literals of a source file (and of any quoted text in its
// comments, which does no harm), escapes left as written.
std::vector<std::string> QuotedTexts(const std::string& source) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '\'') {
      // A character literal such as '"' holds no text.
      for (++i; i < source.size() && source[i] != '\'' && source[i] != '\n'; ++i) {
        if (source[i] == '\\') ++i;
      }
      continue;
    }
    if (source[i] != '"') continue;
    std::string text;
    for (++i; i < source.size() && source[i] != '"' && source[i] != '\n'; ++i) {
      if (source[i] == '\\' && i + 1 < source.size()) text += source[i++];
      text += source[i];
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

std::string CodeName(char32_t cp) {
  std::ostringstream name;
  name << "U+" << std::hex << std::uppercase << static_cast<unsigned>(cp);
  return name.str();
}

class GlyphsTest : public test::SdlTest {
 protected:
  // Every character of the text that no installed font can draw.
  std::set<char32_t> Missing(const std::string& text) {
    std::set<char32_t> missing;
    for (const std::u32string& line : DecodeTextLines(text)) {
      for (const char32_t cp : line) {
        if (!IsLayoutBlank(cp) && !fonts_.HasGlyph(cp)) missing.insert(cp);
      }
    }
    return missing;
  }

  void ExpectDrawable(const std::string& text, const std::string& where) {
    for (const char32_t cp : Missing(text)) {
      ADD_FAILURE() << CodeName(cp) << " has no glyph, in \"" << text << "\" (" << where << ")";
    }
  }

  FontSet fonts_{std::make_unique<FontconfigFontSource>()};
};

// The characters the screens rely on: suits, arrows, the multiplier sign and the
// full-width punctuation of the Chinese texts.
TEST_F(GlyphsTest, SymbolsAndFullWidthPunctuationHaveGlyphs) {
  ExpectDrawable("♠♥♦♣ ↑↓ × ，。？！：；、（）「」… 大小 是否返回選單？", "symbols");
  for (char32_t cp = 0x21; cp < 0x7F; ++cp) EXPECT_TRUE(fonts_.HasGlyph(cp)) << CodeName(cp);
}

// Every text the program can show is written in its sources, in both languages: each
// character of every string in them must draw.
TEST_F(GlyphsTest, EveryTextInTheSourcesHasGlyphs) {
  int files = 0;
  int wide_texts = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::filesystem::path(PA_SOURCE_DIR) / "src")) {
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    const std::string source((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    ++files;
    for (const std::string& text : QuotedTexts(source)) {
      const bool wide = std::any_of(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      if (!wide) continue;
      ++wide_texts;
      ExpectDrawable(text, entry.path().filename().string());
    }
  }
  EXPECT_GT(files, 20);
  EXPECT_GT(wide_texts, 20) << "the Chinese texts were found";
}

// Every label of every start screen, as it shows in each language after a second.
TEST_F(GlyphsTest, EveryLabelOfTheScreensHasGlyphsInBothLanguages) {
  for (const char* language : {"zh-TW", "en"}) {
    for (const std::string_view path : kStartScreens) {
      GameOptions options;
      options.language = language;
      HeadlessApp app(options);
      if (app.GetScene().GetResources().templates.Find(path) == nullptr) continue;
      GsData::Get().LanguageMode = std::string(language) == "en" ? 1 : 0;
      ASSERT_NE(app.GetScene().Instantiate(path), nullptr) << path;
      for (int frame = 0; frame < 60; ++frame) app.StepFrame();
      for (GameObject* object : app.GetScene().DrawOrder()) {
        if (const Label* label = object->GetComponent<Label>()) {
          ExpectDrawable(label->Text(), std::string(path) + " " + object->Name());
        }
      }
    }
  }
}

}  // namespace
}  // namespace pa
