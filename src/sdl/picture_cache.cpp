/*
 * Paints sprites into canvases at their rounded pixel size and keeps the textures by sheet, index
 * and size. Get paints a missing picture at once, while PaintAhead spreads the work over several
 * calls in ahead_; both end in Keep, which makes the texture and stores it. The cache owns the
 * textures, so a pointer handed out is good only until the next Clear, which Keep itself runs when
 * the cache is full.
 */
#include "sdl/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pictures/picture_painters.h"
#include "platform/canvas.h"
#include "platform/log.h"

namespace pa {
namespace {

constexpr int kLargestSide = 2048;
constexpr std::size_t kMostPictures = 2000;
// On the page, pictures are kept in the byte order of the window's own pixels (ARGB8888
// words), so drawing one copies it without converting each pixel, and SDL's blend of the two
// orders is the same sum there. The desktop keeps RGBA pictures: its SIMD blitters round the
// blend of same-order pixels otherwise, and its screenshots stay as they are.
#ifdef __EMSCRIPTEN__
constexpr bool kWindowOrderPictures = true;
#else
constexpr bool kWindowOrderPictures = false;
#endif

// Rounding lets nearly equal sizes share a picture: 99.6 and 100.4 both give 100, and 0.2 is
// raised to 1.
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
  ahead_.reset();
}

SDL_Texture* PictureCache::ToTexture(SDL_Renderer* renderer, const Canvas& canvas) {
  std::vector<std::uint8_t> pixels = canvas.Rgba();
  if (kWindowOrderPictures) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
  }
  // The surface only borrows the bytes of pixels, so the vector must live until the texture has
  // been made from it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), canvas.Width(), canvas.Height(), 32, canvas.Width() * 4,
      kWindowOrderPictures ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

PictureCache::Key PictureCache::KeyOf(const Sprite& sprite, float pixel_width, float pixel_height) {
  return {sprite.sheet, sprite.index, PixelsFor(pixel_width), PixelsFor(pixel_height)};
}

PictureCache::Picture PictureCache::Get(const Sprite& sprite, float pixel_width,
                                        float pixel_height) {
  Key key = KeyOf(sprite, pixel_width, pixel_height);
  if (const auto it = textures_.find(key); it != textures_.end()) return it->second;
  Canvas canvas(std::get<2>(key), std::get<3>(key));
  const bool painted = PaintSprite(canvas, glyphs_, sprite);
  return Keep(std::move(key), sprite, canvas, painted);
}

bool PictureCache::PaintAhead(const Sprite& sprite, float pixel_width, float pixel_height,
                              int rows) {
  Key key = KeyOf(sprite, pixel_width, pixel_height);
  if (textures_.contains(key)) return true;
  const int height = std::get<3>(key);
  // One picture is in progress at a time; asking for another key drops its rows and starts at row
  // 0.
  if (!ahead_ || ahead_->key != key) ahead_.emplace(Ahead{key, Canvas(std::get<2>(key), height)});
  Ahead& ahead = *ahead_;
  // With a height of 100 and 40 rows a call, the bands are 0 to 40, 40 to 80 and 80 to 100 (end
  // excluded), and the third call returns true.
  const int end = std::min(ahead.next_row + std::max(rows, 1), height);
  ahead.canvas.LimitRows(ahead.next_row, end);
  const bool painted = PaintSprite(ahead.canvas, glyphs_, sprite);
  ahead.next_row = end;
  if (end < height) return false;
  ahead.canvas.LimitRows(0, height);
  // The canvas is moved out first because Keep may run Clear, which empties ahead_.
  const Canvas canvas = std::move(ahead.canvas);
  ahead_.reset();
  Keep(std::move(key), sprite, canvas, painted);
  return true;
}

PictureCache::Picture PictureCache::Keep(Key key, const Sprite& sprite, const Canvas& canvas,
                                         bool painted) {
  if (textures_.size() >= kMostPictures) Clear();
  if (!painted && unpainted_.insert(sprite.sheet).second) {
    Log::Info("pictures: no painter for sheet \"" + sprite.sheet + "\"; showing a plain panel");
  }
  const Picture picture{ToTexture(renderer_, canvas), canvas.Opaque()};
  // A null texture is stored too, so a picture that could not be made is not painted again until
  // Clear.
  textures_.emplace(std::move(key), picture);
  return picture;
}

}  // namespace pa
