// A window of another shape than the screens: the backdrop goes on beside the view instead
// of black bars, and the banner's strip is kept from the start, so the game does not move
// when a banner loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl/screenshot.h"
#include "sdl_test_support.h"

namespace pa {
namespace {

class WideWindow : public test::SdlTest {
 protected:
  void Run(const char* lines) {
    std::istringstream script(lines);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunScriptLines(app_, script, out, err), 0) << err.str();
  }
  ViewMapping Draw(DrawLog* log = nullptr) {
    return DrawGameFrame(app_.Core(), app_.App().CameraState(), app_.Clock().Elapsed(), fonts_,
                         target_, log);
  }
  static bool HasBanner(const DrawLog& log) {
    return std::any_of(log.texts.begin(), log.texts.end(),
                       [](const DrawLog::Text& t) { return t.text == "Simulated banner advert"; });
  }

  static GameOptions FromLoading() {
    GameOptions options;
    options.open_start_screen = true;
    return options;
  }

  HeadlessApp app_{FromLoading()};
  FontSet fonts_{std::make_unique<FontconfigFontSource>()};
  OffscreenTarget target_{1280, 720};
};

TEST_F(WideWindow, TheBackdropFillsTheSidesAndTheBannerMovesNothing) {
  Run("frames 2\nad primary init\nad secondary init\nframes 1\n"
      "ad secondary loaded interstitial\nad secondary loaded rewarded\n"
      "ad primary loaded rewarded\nad primary loaded interstitial\n"
      "until loading.Pa ad_03 10\nad secondary completed interstitial\n"
      "until screen MyGameLobby 1\nframes 1\n");
  DrawLog before_log;
  const ViewMapping before = Draw(&before_log);
  EXPECT_FALSE(HasBanner(before_log));
  EXPECT_LT(before.WindowArea().size.x, 700.0f) << "a portrait view in a landscape window";
  // Beside the view: the lobby's backdrop, not black.
  const SDL_Color beside = target_.PixelAt(100, 360);
  EXPECT_GT(beside.r + beside.g + beside.b, 30);

  Run("ad primary loaded banner\nframes 2\n");
  DrawLog after_log;
  const ViewMapping after = Draw(&after_log);
  ASSERT_TRUE(HasBanner(after_log)) << "the banner shows";
  EXPECT_EQ(after.scale, before.scale);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
}

}  // namespace
}  // namespace pa
