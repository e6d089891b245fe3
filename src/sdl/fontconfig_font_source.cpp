/*
 * Supplies fonts from fontconfig in two ways. Chain resolves a fixed list of patterns, in order,
 * to installed faces, and Covering searches all installed fonts, best first, for one with a given
 * character. Both start from a pattern completed by Prepared and end in FileOf, which copies out
 * the path and face index.
 */
#include "sdl/fontconfig_font_source.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/log.h"

namespace pa {
namespace {

// Only the starting preference for Covering: fonts of other families and weights follow later in
// the sorted list.
constexpr const char* kCoveringPattern = "sans-serif:weight=bold";

// In chain order: what each face is for, as fontconfig patterns.
constexpr std::array kChainPatterns = {
    "DejaVu Sans:weight=bold",
    "sans-serif:lang=zh-tw:weight=bold",
    "DejaVu Sans",
};

// Lets unique_ptr release fontconfig objects on every return path.
struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetFree {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

std::optional<FontFile> FileOf(const FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
    return std::nullopt;
  }
  // A font without an index property is taken as face 0 of its file.
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  // Copies the path, which fontconfig owns and frees together with the pattern.
  return FontFile{reinterpret_cast<const char*>(file), index};
}

Pattern Prepared(const std::string& text) {
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
  if (!pattern) return nullptr;
  // Aliases and configuration rules come first, then defaults for what is still unset; matching
  // relies on both having run.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// fontconfig's best installed font for a pattern ("sans-serif:lang=zh-tw:weight=bold").
std::optional<FontFile> MatchFont(const std::string& pattern_text) {
  const Pattern pattern = Prepared(pattern_text);
  if (!pattern) return std::nullopt;
  FcResult result = FcResultNoMatch;
  const Pattern font(FcFontMatch(nullptr, pattern.get(), &result));
  return font ? FileOf(font.get()) : std::nullopt;
}

}  // namespace

std::vector<FontFile> FontconfigFontSource::Chain() {
  std::vector<FontFile> chain;
  for (const char* pattern : kChainPatterns) {
    // fontconfig answers with the nearest font, so two patterns can give the same face. It is kept
    // once, at its earliest place: if the first two patterns agree and the third differs, the
    // chain has two entries. A repeat is dropped silently, and only a pattern without a result is
    // logged.
    if (auto file = MatchFont(pattern);
        file && std::find(chain.begin(), chain.end(), *file) == chain.end()) {
      chain.push_back(*file);
    } else if (!file) {
      Log::Error(std::string("fonts: no installed font for \"") + pattern + "\"");
    }
  }
  return chain;
}

std::optional<FontFile> FontconfigFontSource::Covering(char32_t cp) {
  const Pattern pattern = Prepared(kCoveringPattern);
  if (!pattern) return std::nullopt;
  FcResult result = FcResultNoMatch;
  // FcFalse keeps the list untrimmed, so fonts that add no new characters stay in it.
  const std::unique_ptr<FcFontSet, FontSetFree> fonts(
      FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!fonts) return std::nullopt;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch &&
        FcCharSetHasChar(chars, static_cast<FcChar32>(cp))) {
      // The font is borrowed from the set, which is freed on return, so only the copied FontFile
      // leaves.
      return FileOf(fonts->fonts[i]);
    }
  }
  return std::nullopt;
}

}  // namespace pa
