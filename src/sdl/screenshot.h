#pragma once

#include <filesystem>
#include <string>

#include "sdl/draw_log.h"
#include "sdl/sdl_runtime.h"
#include "sdl/view_mapping.h"

namespace pa {

class FontSet;
class GameCore;
class OffscreenTarget;
struct Camera;

// Draws a running game into target as the window draws it (the simulated adverts over the
// scene); now is the game clock, for the adverts' countdowns. Each text and picture drawn
// goes into log when one is given. Returns the view's mapping.
ViewMapping DrawGameFrame(GameCore& core, const Camera& camera, double now, FontSet& fonts,
                          OffscreenTarget& target, DrawLog* log = nullptr);

// Draws a running game without a display into a PNG file, at a window size (0 x 0: the
// camera's design size).
class ScreenshotPainter {
 public:
  // False, with the reason in error, when SDL cannot draw here.
  bool Start(std::string& error);
  // False, with the reason in error, when the picture cannot be made or written.
  bool Write(GameCore& core, const Camera& camera, double now, int width, int height,
             const std::filesystem::path& file, std::string& error);

 private:
  SdlRuntime runtime_;
};

}  // namespace pa
