/*
 * Pairs a memory surface with a software renderer that draws into it, so pixels can be read or
 * saved straight from the surface.
 */
#include "sdl/offscreen_target.h"

#include <SDL_image.h>

namespace pa {

OffscreenTarget::OffscreenTarget(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // Without a surface the renderer stays null too, so Ok covers both failures.
  if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws into the surface, so it must go first.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

SDL_Color OffscreenTarget::PixelAt(int x, int y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
  // Rows are pitch bytes apart, which may exceed width times 4.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint8_t* p = row + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file, std::string& error) const {
  if (surface_ == nullptr) {
    error = "nothing was drawn";
    return false;
  }
  if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace pa
