#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace pa {

// What one drawn frame put where, in window pixels, in drawing order: each text with the
// box it was given and the rect its glyphs' ink covers (and each line's), and each picture or
// panel. Tests read it to find texts that leave their box or that something covers.
struct DrawLog {
  struct Text {
    std::string text;
    SDL_FRect box;
    SDL_FRect ink;                 // w or h 0: nothing was drawn
    std::vector<SDL_FRect> lines;  // the ink of each line drawn, in order
    int pixels = 0;                // the font size it was drawn at
    std::size_t order;
  };
  struct Picture {
    std::string sheet;  // empty: a plain colour
    SDL_FRect rect;
    std::size_t order;
  };
  std::vector<Text> texts;
  std::vector<Picture> pictures;

  std::size_t Next() { return texts.size() + pictures.size(); }
  void Clear() {
    texts.clear();
    pictures.clear();
  }
};

}  // namespace pa
