/*
 * Paints a sprite into a texture once per pixel size and hands the same texture out on later
 * requests. Get rounds the size, looks it up and, on a miss, paints a canvas, uploads it through
 * ToTexture and stores the result, a null texture included. The map owns the textures, so a
 * Picture is good only until the next Clear, which Get itself may call.
 */
#include "sdl/picture_cache.h"

#include <algorithm>
#include <cmath>

#include "pictures/picture_painters.h"
#include "platform/canvas.h"
#include "platform/log.h"

namespace pa {
namespace {

constexpr int kLargestSide = 2048;
constexpr std::size_t kMostPictures = 2000;

// A size of 0.3 becomes 1 and 5000 becomes 2048, so a canvas side is never zero.
int PixelsFor(float pixels) {
  return std::clamp(static_cast<int>(std::lround(pixels)), 1, kLargestSide);
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, GlyphSource& glyphs)
    : renderer_(renderer), glyphs_(glyphs) {}

PictureCache::~PictureCache() { Clear(); }

void PictureCache::Clear() {
  for (auto& [key, picture] : textures_) {
    if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
  }
  textures_.clear();
}

SDL_Texture* PictureCache::ToTexture(SDL_Renderer* renderer, const Canvas& canvas) {
  // The surface borrows these bytes, so they must outlive it; the texture takes its own copy.
  std::vector<std::uint8_t> pixels = canvas.Rgba();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), canvas.Width(), canvas.Height(), 32,
                                         canvas.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

PictureCache::Picture PictureCache::Get(const Sprite& sprite, float pixel_width,
                                        float pixel_height) {
  const int width = PixelsFor(pixel_width);
  const int height = PixelsFor(pixel_height);
  Key key{sprite.sheet, sprite.index, width, height};
  if (const auto it = textures_.find(key); it != textures_.end()) return it->second;
  if (textures_.size() >= kMostPictures) Clear();
  Canvas canvas(width, height);
  // insert succeeds only the first time, so a sheet is logged once even after Clear.
  if (!PaintSprite(canvas, glyphs_, sprite) && unpainted_.insert(sprite.sheet).second) {
    Log::Info("pictures: no painter for sheet \"" + sprite.sheet + "\"; showing a plain panel");
  }
  const Picture picture{ToTexture(renderer_, canvas), canvas.Opaque()};
  textures_.emplace(std::move(key), picture);
  return picture;
}

}  // namespace pa
