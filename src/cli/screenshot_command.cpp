#include "cli/screenshot_command.h"

#include <ostream>
#include <string>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "headless/stop_as_leaving.h"
#include "platform/stop_signals.h"
#include "sdl/screenshot.h"
#include "shell/language_rule.h"

namespace pa {

int RunScreenshot(const ScreenshotRequest& request, const GameOptions& options,
                  std::istream* script, std::ostream& out, std::ostream& err) {
  ScreenshotPainter painter;
  std::string error;
  if (!painter.Start(error)) {
    err << "pocket-arcade: " << error << "\n";
    return 1;
  }
  HeadlessApp app(options);
  if (script == nullptr) {
    app.Core().OpenStartScreen();
  } else {
    // The run matches "pocket-arcade script"; the texts follow --lang even when the script
    // opens a screen before the loading screen has chosen the language.
    ApplyTextLanguage();
    if (const int status = RunScriptLines(app, *script, out, err); status != 0) return status;
  }
  for (std::int64_t frame = app.FramesFor(request.after_seconds); frame > 0 && !CaughtStopSignal();
       --frame) {
    app.StepFrame();
  }
  if (const int signal = CaughtStopSignal()) return StopAsLeaving(app, signal);
  if (!painter.Write(app.Core(), app.App().CameraState(), app.Clock().Elapsed(), request.width,
                     request.height, request.file, error)) {
    err << "pocket-arcade: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace pa
