#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pa {

// A font file and the face in it (collections hold several).
struct FontFile {
  std::string path;
  int index = 0;

  friend bool operator==(const FontFile&, const FontFile&) = default;
};

// Where the fonts of texts come from: the machine's installed fonts, or files shipped with
// the game.
class FontSource {
 public:
  virtual ~FontSource() = default;

  // The faces texts are drawn with, tried in order for each character: a friendly
  // sans-serif bold for Latin text and digits, a Traditional Chinese face (with the
  // full-width punctuation), and a face with the arrows and card suit symbols.
  virtual std::vector<FontFile> Chain() = 0;
  // A face beyond the chain that has the character; nothing when none is known.
  virtual std::optional<FontFile> Covering(char32_t cp) = 0;
};

}  // namespace pa
