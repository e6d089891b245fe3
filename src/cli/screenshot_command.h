#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/game_options.h"

namespace pa {

struct ScreenshotRequest {
  std::filesystem::path file;
  double after_seconds = 0;
  int width = 0;  // the window size drawn; 0 x 0: the camera's design size
  int height = 0;
};

// Runs the game without a display as the headless driver does (its manual clock, seeded
// random source and options): the script runs when one is given (else the start screen
// opens), then after_seconds of game clock pass, and the screen as a window of the
// request's size draws it is written to the PNG file. 0 when written; 1 when the script
// failed (its message is on err) or the picture could not be made or written.
int RunScreenshot(const ScreenshotRequest& request, const GameOptions& options,
                  std::istream* script, std::ostream& out, std::ostream& err);

}  // namespace pa
