#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/sprite_library.h"

namespace pa {

class Canvas;
class GlyphSource;

// The textures of the sprites, painted the first time a sprite is drawn at a size in
// window pixels, so drawing them needs no scaling and they stay sharp in any window. The
// cache starts afresh when the window's scale changes or it grows large (a picture whose
// size is animated).
class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, GlyphSource& glyphs);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  struct Picture {
    SDL_Texture* texture = nullptr;  // null when it cannot be made
    bool opaque = false;             // every pixel fully opaque: drawn without blending
  };
  // The picture of a sprite shown at a size in window pixels.
  Picture Get(const Sprite& sprite, float width, float height);
  void Clear();
  static SDL_Texture* ToTexture(SDL_Renderer* renderer, const Canvas& canvas);

 private:
  using Key = std::tuple<std::string, int, int, int>;

  SDL_Renderer* renderer_;
  GlyphSource& glyphs_;
  std::map<Key, Picture> textures_;
  std::set<std::string, std::less<>> unpainted_;  // sheets already logged as such
};

}  // namespace pa
