#include "sdl/screenshot.h"

#include <ostream>
#include <string>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "platform/camera.h"
#include "sdl/advert_screens.h"
#include "sdl/font_set.h"
#include "sdl/offscreen_target.h"
#include "sdl/scene_renderer.h"
#include "sdl/sdl_runtime.h"
#include "sdl/start_screen.h"
#include "shell/gs_data.h"
#include "shell/language_rule.h"

namespace pa {

int RunScreenshot(const ScreenshotRequest& request, const DriverOptions& options,
                  std::istream* script, std::ostream& out, std::ostream& err) {
  SdlRuntime runtime;
  std::string error;
  if (!runtime.Start({.video = false, .sound = false}, error)) {
    err << "pocket-arcade: cannot draw the screenshot: " << error << "\n";
    return 1;
  }
  HeadlessApp app(options);
  if (script == nullptr) {
    OpenStartScreen(app.GetScene());
  } else {
    // The run matches "pocket-arcade script"; the texts follow --lang even when the script
    // opens a screen before the loading screen has chosen the language.
    ApplySystemLanguage();
    if (const int status = RunScriptLines(app, *script, out, err); status != 0) return status;
  }
  for (std::int64_t frame = app.FramesFor(request.after_seconds); frame > 0; --frame) {
    app.StepFrame();
  }
  const Camera& camera = app.App().CameraState();
  OffscreenTarget target(camera.design_width, camera.design_height);
  if (!target.Ok()) {
    err << "pocket-arcade: cannot draw the screenshot: " << SDL_GetError() << "\n";
    return 1;
  }
  FontSet fonts(FontSet::StandardChain());
  SceneRenderer drawing(target.Renderer(), fonts);
  AdvertOverlay overlay;
  const GameConfig& config = app.Config();
  overlay.Add(std::make_unique<PrimaryAdvertScreen>(app.AdNetworks().primary));
  overlay.Add(std::make_unique<SecondaryAdvertScreen>(app.AdNetworks().secondary,
                                                      config.secondary.rewarded_android,
                                                      config.secondary.rewarded_ios));
  overlay.Update(app.Clock().Elapsed());
  const ViewMapping mapping =
      drawing.Draw(app.GetScene(), camera, overlay.BannerHeight(camera.design_height));
  overlay.Draw(drawing, mapping, GsData::LanguageMode == 0);
  SDL_RenderPresent(target.Renderer());
  if (!target.SavePng(request.file, error)) {
    err << "pocket-arcade: cannot write " << request.file.string() << ": " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace pa
