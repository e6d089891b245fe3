/*
 * Tests whether a surface's bytes already lie in canvas order, and fills in the alpha byte where a
 * surface leaves it unused.
 */
#include "sdl/canvas_pixels.h"

#include <cstdint>

namespace pa {
namespace {

constexpr std::uint32_t kRedBytes = 0x000000ff;
constexpr std::uint32_t kGreenBytes = 0x0000ff00;
constexpr std::uint32_t kBlueBytes = 0x00ff0000;

}  // namespace

bool HasCanvasLayout(const SDL_Surface& pixels) {
  const SDL_PixelFormat& f = *pixels.format;
  // The masks describe 32-bit words, so red is the first byte in memory only on a little-endian
  // machine.
  const bool little_endian = SDL_BYTEORDER == SDL_LIL_ENDIAN;
  return little_endian && f.BytesPerPixel == 4 && pixels.pitch == pixels.w * 4 &&
         f.Rmask == kRedBytes && f.Gmask == kGreenBytes && f.Bmask == kBlueBytes;
}

void MakeOpaque(SDL_Surface& pixels, const SDL_Rect& area) {
  const SDL_Rect all{0, 0, pixels.w, pixels.h};
  SDL_Rect inside;
  // An area partly outside the surface is cut to it, and one wholly outside changes nothing.
  if (!SDL_IntersectRect(&area, &all, &inside)) return;
  for (int y = inside.y; y < inside.y + inside.h; ++y) {
    auto* row = static_cast<std::uint8_t*>(pixels.pixels) + y * pixels.pitch;
    for (int x = inside.x; x < inside.x + inside.w; ++x) row[x * 4 + 3] = 0xff;
  }
}

}  // namespace pa
