/*
 * Checks which SDL surface formats count as having the canvas's byte layout, and that making a
 * rectangle opaque touches nothing else. The tests build small surfaces in memory, and the opacity
 * test reads the raw bytes back, stepping rows by the surface's pitch.
 */
#include "sdl/canvas_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace pa {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL returns null when it cannot create the surface, so callers assert on the result before using
// it.
SurfacePtr MakeSurface(int width, int height, Uint32 format) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), &SDL_FreeSurface);
}

TEST(CanvasPixels, OnlyRedGreenBlueByteOrderHasTheCanvasLayout) {
  struct Case {
    Uint32 format;
    bool canvas;
  };
  for (const Case c : {Case{SDL_PIXELFORMAT_RGBA32, true}, Case{SDL_PIXELFORMAT_XBGR8888, true},
                       Case{SDL_PIXELFORMAT_ARGB8888, false}, Case{SDL_PIXELFORMAT_BGRA32, false},
                       Case{SDL_PIXELFORMAT_RGB565, false}}) {
    const SurfacePtr surface = MakeSurface(3, 2, c.format);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(HasCanvasLayout(*surface), c.canvas) << SDL_GetPixelFormatName(c.format);
  }
}

// Only the fourth byte of the pixels inside both the rect and the surface changes.
TEST(CanvasPixels, MakeOpaqueSetsTheFourthByteWithinTheRectAndSurface) {
  const SurfacePtr surface = MakeSurface(4, 3, SDL_PIXELFORMAT_XBGR8888);
  ASSERT_NE(surface, nullptr);
  auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
  const int size = surface->pitch * surface->h;
  // Each colour byte holds its own offset, cut to eight bits, and each fourth byte holds 0, so a
  // stray write to a colour byte shows up.
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 0 : i);
  // Clipped to the 4 by 3 surface, this leaves x 2 to 3 and y 1 to 2: four pixels.
  MakeOpaque(*surface, {2, 1, 5, 5});  // runs past the right and bottom edges
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const std::uint8_t* p = bytes + y * surface->pitch + x * 4;
      const int at = y * surface->pitch + x * 4;
      EXPECT_EQ(p[3], x >= 2 && y >= 1 ? 0xff : 0) << x << "," << y;
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_EQ(p[channel], static_cast<std::uint8_t>(at + channel));
      }
    }
  }
}

}  // namespace
}  // namespace pa
