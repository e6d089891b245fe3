#include "sdl/screenshot.h"

#include "app/game_core.h"
#include "platform/camera.h"
#include "sdl/advert_screens.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl/scene_renderer.h"
#include "shell/gs_data.h"

namespace pa {

bool ScreenshotPainter::Start(std::string& error) {
  if (runtime_.Start({.video = false, .sound = false}, error)) return true;
  error = "cannot draw the screenshot: " + error;
  return false;
}

bool ScreenshotPainter::Write(GameCore& core, const Camera& camera, double now,
                              const std::filesystem::path& file, std::string& error) {
  OffscreenTarget target(camera.design_width, camera.design_height);
  if (!target.Ok()) {
    error = std::string("cannot draw the screenshot: ") + SDL_GetError();
    return false;
  }
  FontSet fonts(std::make_unique<FontconfigFontSource>());
  SceneRenderer drawing(target.Renderer(), fonts);
  AdvertOverlay overlay;
  AddAdvertScreens(overlay, core.AdNetworks(), core.Config().secondary);
  overlay.Update(now);
  const ViewMapping mapping =
      drawing.Draw(core.GetScene(), camera, overlay.BannerHeight(camera.design_height));
  overlay.Draw(drawing, mapping, GsData::LanguageMode == 0);
  SDL_RenderPresent(target.Renderer());
  if (target.SavePng(file, error)) return true;
  error = "cannot write " + file.string() + ": " + error;
  return false;
}

}  // namespace pa
