#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "headless/headless_app.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl/scene_fingerprint.h"
#include "sdl/scene_renderer.h"
#include "sdl/sdl_runtime.h"
#include "sdl/side_panel.h"
#include "shell/side_content.h"

namespace {

// One frame of the Little Mary screen left idle (its lamps chasing), drawn as the window
// draws it into SDL's software renderer at a window size (the design size; a landscape
// window, with the pays beside the game): the scene's frame, the side content, their
// fingerprints, and a drawing when one changed. "drawn" is the share of frames that
// needed one.
void BM_LittleMaryIdleDrawnFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  pa::SdlRuntime runtime;
  std::string error;
  if (!runtime.Start({.video = false, .sound = false}, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  pa::HeadlessApp app(pa::GameOptions{});
  app.GetScene().Instantiate(pa::Cs_PlayMaLi_UI::kTemplatePath);
  pa::OffscreenTarget target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  pa::FontSet fonts(std::make_unique<pa::FontconfigFontSource>());
  pa::SceneRenderer drawing(target.Renderer(), fonts);
  const pa::Camera& camera = app.App().CameraState();
  std::uint64_t drawn = 0;
  double redraws = 0;
  for (int i = 0; i < 120; ++i) {  // past the opening, the caches warm
    app.StepFrame();
    drawing.Draw(app.GetScene(), camera, 0, pa::SideContentOf(app.GetScene()));
  }
  for (auto _ : state) {
    app.StepFrame();
    const pa::SideContent beside = pa::SideContentOf(app.GetScene());
    const std::uint64_t now = pa::Fingerprint()
                                  .Add(pa::SceneFingerprint(app.GetScene()))
                                  .Add(pa::SidePanel::Fingerprint(beside))
                                  .Value();
    if (now != drawn) {
      drawn = now;
      drawing.Draw(app.GetScene(), camera, 0, beside);
      ++redraws;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["drawn"] = redraws / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LittleMaryIdleDrawnFrame)
    ->Args({480, 854})
    ->Args({1280, 720})
    ->Args({960, 2078});  // a 390 x 844 phone at 3x, as the page draws it

}  // namespace
