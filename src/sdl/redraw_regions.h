#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pa {

// Which parts of the window a frame must draw again: each object drawn last time is kept
// with a hash of how it looked and the window pixels it covered; an object that changed,
// came or went marks its old and new pixels. Few, far apart changes (a lamp lit, a number
// counting) then cost their own pixels, not the whole window.
class RedrawRegions {
 public:
  // The next frame is drawn whole (the first one, or the window's size or scale changed).
  void Reset() { whole_ = true; }
  // Starts listing the objects of a frame.
  void Begin();
  // One object of the frame, in drawing order, with the hash of how it looks and its rect.
  void Note(std::uint64_t id, std::uint64_t hash, const SDL_Rect& rect);
  // Once every object is noted: the rects to draw again, within whole (empty: nothing
  // changed). Whole when the frame is to be drawn whole or the changes are many.
  std::vector<SDL_Rect> Changed(const SDL_Rect& whole);
  // The pixels an object of this frame covers; after drawing it, Grow adds its text's ink.
  SDL_Rect Bounds(std::uint64_t id) const;
  void Grow(std::uint64_t id, const SDL_Rect& ink);

 private:
  struct Entry {
    std::uint64_t hash;
    SDL_Rect bounds;
  };
  void Mark(const SDL_Rect& rect);

  std::unordered_map<std::uint64_t, Entry> last_;
  std::unordered_map<std::uint64_t, Entry> now_;
  std::vector<SDL_Rect> changed_;
  bool whole_ = true;
};

}  // namespace pa
