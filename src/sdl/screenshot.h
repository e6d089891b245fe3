#pragma once

#include <filesystem>
#include <string>

#include "sdl/sdl_runtime.h"

namespace pa {

class GameCore;
struct Camera;

// Draws a running game without a display, as the window draws it (the simulated adverts
// over the scene) at the camera's design size, into a PNG file.
class ScreenshotPainter {
 public:
  // False, with the reason in error, when SDL cannot draw here.
  bool Start(std::string& error);
  // now is the game clock, for the adverts' countdowns. False, with the reason in error,
  // when the picture cannot be made or written.
  bool Write(GameCore& core, const Camera& camera, double now, const std::filesystem::path& file,
             std::string& error);

 private:
  SdlRuntime runtime_;
};

}  // namespace pa
