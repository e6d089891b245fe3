#pragma once

#include <string_view>

#include "platform/sprite_library.h"

namespace pa {

class Canvas;
class GlyphSource;

// Paints a sprite into the whole canvas with the painter of its sheet. A sheet without a
// painter gets a neutral panel, and the result is false so the caller can log it.
bool PaintSprite(Canvas& canvas, GlyphSource& glyphs, const Sprite& sprite);
bool HasPainter(std::string_view sheet);

}  // namespace pa
