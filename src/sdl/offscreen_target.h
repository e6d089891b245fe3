#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace pa {

// A picture in memory that SDL's software renderer draws into: screenshots without a
// display, and tests that check what was drawn.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Surface* Surface() const { return surface_; }
  // The pixel at (x, y) as red, green, blue, alpha; all 0 outside.
  SDL_Color PixelAt(int x, int y) const;
  // False, with the reason in error, when the file cannot be written.
  bool SavePng(const std::filesystem::path& file, std::string& error) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace pa
