#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/geometry.h"

namespace pa {

class FontSet;
class Label;
struct ViewMapping;

// Draws texts with glyphs rendered once per character and pixel size. A label's glyphs
// follow its mesh: each character takes the height and the four vertex colours of its quad
// (so a gradient modifier shows), and the line is spaced by the font's real advances and
// aligned in the label's rect, squeezed when wider than it.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, FontSet& fonts);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  void DrawLabel(Label& label, const ViewMapping& mapping);
  // One line centred on a window point, for what the front end draws itself.
  void DrawLine(std::string_view utf8, Vec2 centre, float pixels, SDL_Color color);
  // Drops the glyphs rendered so far (the window's scale changed).
  void Clear();

 private:
  struct Glyph {
    SDL_Texture* texture = nullptr;  // null for a blank or a missing glyph
    float width = 0;
    float height = 0;
    float advance = 0;
    float ascent = 0;
  };
  const Glyph& GlyphFor(char32_t cp, int pixels);
  void DrawQuad(const Glyph& glyph, float left, float top, float squeeze,
                const SDL_Color (&left_colors)[2], const SDL_Color (&right_colors)[2]);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace pa
