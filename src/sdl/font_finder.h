#pragma once

#include <optional>
#include <string>

namespace pa {

// An installed font file and the face in it (collections hold several).
struct FontFile {
  std::string path;
  int index = 0;

  friend bool operator==(const FontFile&, const FontFile&) = default;
};

// fontconfig's best installed font for a pattern ("sans-serif:lang=zh-tw:weight=bold").
std::optional<FontFile> MatchFont(const std::string& pattern);
// An installed font, sans-serif bold preferred, that has a glyph for the character.
std::optional<FontFile> FontCovering(char32_t cp);

}  // namespace pa
