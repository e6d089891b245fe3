#pragma once

#include <SDL.h>

namespace pa {

// Whether a surface's pixels lie as a browser canvas's image data does: four bytes a pixel,
// red, green, blue and then alpha (or a byte left unused), rows back to back.
bool HasCanvasLayout(const SDL_Surface& pixels);

// Makes the fourth byte of each pixel of area (within the surface) opaque, for a surface of
// the canvas's layout whose fourth byte is unused.
void MakeOpaque(SDL_Surface& pixels, const SDL_Rect& area);

}  // namespace pa
