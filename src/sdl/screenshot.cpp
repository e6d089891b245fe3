/*
 * Draws one frame of a running game in memory and can save it as a PNG. Start has to succeed
 * before Write, because it brings up SDL and the font library. Write makes a target and fonts for
 * that one picture, lets DrawGameFrame fill the target, then saves it.
 */
#include "sdl/screenshot.h"

#include "app/game_core.h"
#include "platform/camera.h"
#include "sdl/advert_screens.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl/scene_renderer.h"
#include "shell/gs_data.h"
#include "shell/side_content.h"

namespace pa {

ViewMapping DrawGameFrame(GameCore& core, const Camera& camera, double now, FontSet& fonts,
                          OffscreenTarget& target, DrawLog* log) {
  // A new renderer holds no earlier picture, so each call draws the whole frame.
  SceneRenderer drawing(target.Renderer(), fonts);
  drawing.SetLog(log);
  AdvertOverlay overlay;
  AddAdvertScreens(overlay, core.AdNetworks(), core.Config().secondary);
  overlay.Update(now);
  const ViewMapping mapping =
      drawing.Draw(core.GetScene(), camera, AdvertOverlay::ReservedHeight(target.Surface()->h),
                   SideContentOf(core.GetScene()));
  // Comes after the scene so that the adverts lie on top, placed by the mapping the scene was
  // drawn with.
  overlay.Draw(drawing, mapping, GsData::Get().LanguageMode == 0);
  SDL_RenderPresent(target.Renderer());
  return mapping;
}

bool ScreenshotPainter::Start(std::string& error) {
  if (runtime_.Start({.video = false, .sound = false}, error)) return true;
  error = "cannot draw the screenshot: " + error;
  return false;
}

bool ScreenshotPainter::Write(GameCore& core, const Camera& camera, double now, int width,
                              int height, const std::filesystem::path& file, std::string& error) {
  // One missing side drops both: 800 x 0 gives the camera's design size, not a picture 800 wide.
  const bool design = width <= 0 || height <= 0;
  OffscreenTarget target(design ? camera.design_width : width,
                         design ? camera.design_height : height);
  if (!target.Ok()) {
    error = std::string("cannot draw the screenshot: ") + SDL_GetError();
    return false;
  }
  FontSet fonts(std::make_unique<FontconfigFontSource>());
  DrawGameFrame(core, camera, now, fonts, target);
  if (target.SavePng(file, error)) return true;
  error = "cannot write " + file.string() + ": " + error;
  return false;
}

}  // namespace pa
