#pragma once

#include <cstdint>
#include <vector>

namespace pa {

// A character's glyph at a pixel size: its ink box from the pen on the baseline (y up),
// how far the pen moves on, and the ascent of the face that draws it.
struct GlyphMetrics {
  int min_x = 0;
  int max_x = 0;
  int min_y = 0;
  int max_y = 0;
  int advance = 0;
  int ascent = 0;
};

// A glyph's coverage, 0..255 a pixel, rows from the top of its line (the ascent above the
// baseline) and columns from the pen.
struct GlyphMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// Where pictures get the glyphs of their texts: whatever fonts the platform has.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;

  // False when no font draws the character.
  virtual bool Measure(char32_t cp, int pixels, GlyphMetrics& metrics) = 0;
  // An empty mask when the glyph cannot be drawn.
  virtual GlyphMask Draw(char32_t cp, int pixels) = 0;
};

}  // namespace pa
