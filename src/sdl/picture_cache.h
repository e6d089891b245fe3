#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "platform/canvas.h"
#include "platform/sprite_library.h"

namespace pa {

class GlyphSource;

// The textures of the sprites, painted the first time a sprite is drawn at a size in
// window pixels, so drawing them needs no scaling and they stay sharp in any window. The
// cache starts afresh when the window's scale changes or it grows large (a picture whose
// size is animated). A picture not yet shown can be painted ahead, a band of rows at a time.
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
  // Paints the next rows (at least one) of the picture Get would paint; once its last row
  // is painted it is kept as Get keeps it. True when the picture is kept (now or before).
  // Rows painted of another picture are dropped.
  bool PaintAhead(const Sprite& sprite, float width, float height, int rows);
  void Clear();
  static SDL_Texture* ToTexture(SDL_Renderer* renderer, const Canvas& canvas);

 private:
  using Key = std::tuple<std::string, int, int, int>;
  struct Ahead {
    Key key;
    Canvas canvas;
    int next_row = 0;
  };

  static Key KeyOf(const Sprite& sprite, float width, float height);
  Picture Keep(Key key, const Sprite& sprite, const Canvas& canvas, bool painted);

  SDL_Renderer* renderer_;
  GlyphSource& glyphs_;
  std::map<Key, Picture> textures_;
  std::optional<Ahead> ahead_;
  std::set<std::string, std::less<>> unpainted_;  // sheets already logged as such
};

}  // namespace pa
