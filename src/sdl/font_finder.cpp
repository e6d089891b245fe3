/*
 * Asks fontconfig for installed fonts. MatchFont takes the single best match for a pattern, while
 * FontCovering walks a sorted list until a font has the character. Both complete their pattern
 * through Prepared and reduce the font found to a path and face index with FileOf.
 */
#include "sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace pa {
namespace {

constexpr const char* kCoveringPattern = "sans-serif:weight=bold";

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
  // The index stays 0, the first face, when the pattern carries none.
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  // The string belongs to the fontconfig pattern, so FontFile copies it before the caller frees
  // that pattern.
  return FontFile{reinterpret_cast<const char*>(file), index};
}

Pattern Prepared(const std::string& text) {
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
  if (!pattern) return nullptr;
  // fontconfig expects both substitutions before matching: first the configuration's rules
  // (aliases such as sans-serif), then defaults for properties still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

}  // namespace

std::optional<FontFile> MatchFont(const std::string& pattern_text) {
  const Pattern pattern = Prepared(pattern_text);
  if (!pattern) return std::nullopt;
  FcResult result = FcResultNoMatch;
  const Pattern font(FcFontMatch(nullptr, pattern.get(), &result));
  return font ? FileOf(font.get()) : std::nullopt;
}

std::optional<FontFile> FontCovering(char32_t cp) {
  const Pattern pattern = Prepared(kCoveringPattern);
  if (!pattern) return std::nullopt;
  FcResult result = FcResultNoMatch;
  const std::unique_ptr<FcFontSet, FontSetFree> fonts(
      FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!fonts) return std::nullopt;
  // The list is sorted by closeness to the pattern, so the first font with the character is also
  // the best one.
  for (int i = 0; i < fonts->nfont; ++i) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch &&
        FcCharSetHasChar(chars, static_cast<FcChar32>(cp))) {
      return FileOf(fonts->fonts[i]);
    }
  }
  return std::nullopt;
}

}  // namespace pa
