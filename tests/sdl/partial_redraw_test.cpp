// Drawing only what changed gives the very picture a whole drawing gives, frame after frame
// of a screen that changes in many small places (Little Mary's lamps chasing, then a round).
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl/scene_renderer.h"
#include "sdl_test_support.h"

namespace pa {
namespace {

class PartialRedraw : public test::SdlTest {
 protected:
  FontSet fonts_{std::make_unique<FontconfigFontSource>()};
};

TEST_F(PartialRedraw, KeepsThePictureAWholeDrawingGives) {
  GameOptions options;
  options.seed = 1;
  HeadlessApp app(options);
  std::istringstream script(
      "open Prefabs/PlayMaLi_UI\nuntil flows.Cs_PlayMaLi_UI PA_Play 2\nframes 30\n"
      "press MyBTN_BetAll\npress MyBTN_Start\n");
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunScriptLines(app, script, out, err), 0) << err.str();
  const Camera& camera = app.App().CameraState();
  OffscreenTarget kept(480, 854);
  SceneRenderer kept_drawing(kept.Renderer(), fonts_);
  for (int frame = 1; frame <= 240; ++frame) {
    app.StepFrame();
    kept_drawing.Draw(app.GetScene(), camera);
    if (frame % 20 != 0) continue;
    OffscreenTarget whole(480, 854);
    SceneRenderer whole_drawing(whole.Renderer(), fonts_);
    whole_drawing.Draw(app.GetScene(), camera);
    ASSERT_EQ(test::DifferingPixels(kept, whole), 0) << "frame " << frame;
  }
}

// The help's pictures painted ahead while it is hidden (a little a frame, as the window does)
// draw it, once shown, as a drawing that paints them on the spot does.
TEST_F(PartialRedraw, PicturesPaintedAheadDrawAPanelAsPaintingThemOnTheSpotDoes) {
  GameOptions options;
  options.seed = 1;
  HeadlessApp app(options);
  std::istringstream script("open Prefabs/PlayMaLi_UI\nuntil flows.Cs_PlayMaLi_UI PA_Play 2\n");
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunScriptLines(app, script, out, err), 0) << err.str();
  const Camera& camera = app.App().CameraState();
  OffscreenTarget ahead(608, 1316);
  SceneRenderer ahead_drawing(ahead.Renderer(), fonts_);
  const ViewMapping mapping = ahead_drawing.Draw(app.GetScene(), camera);
  for (int frame = 0; frame < 400; ++frame) ahead_drawing.PaintAhead(app.GetScene(), mapping, 0);
  std::istringstream help("press MyBTN_Help\n");
  ASSERT_EQ(RunScriptLines(app, help, out, err), 0) << err.str();
  ahead_drawing.Draw(app.GetScene(), camera);
  OffscreenTarget on_the_spot(608, 1316);
  SceneRenderer on_the_spot_drawing(on_the_spot.Renderer(), fonts_);
  on_the_spot_drawing.Draw(app.GetScene(), camera);
  EXPECT_EQ(test::DifferingPixels(ahead, on_the_spot), 0);
}

}  // namespace
}  // namespace pa
