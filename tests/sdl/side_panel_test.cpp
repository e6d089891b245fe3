// A landscape window shows each machine's paytable or pays beside the game, in the free
// strip left of the view; a portrait one and the lobby show none. The strip is drawn again
// only when what it shows changes, and a press there reaches nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/player_press.h"
#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "poker/play_5pk.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl/scene_renderer.h"
#include "sdl/screenshot.h"
#include "sdl/window_app.h"
#include "sdl_test_support.h"
#include "shell/gs_data.h"
#include "shell/side_content.h"

namespace pa {
namespace {

// These tests check the panel drawn in the free strip left of the game view. The first two drive a
// headless app with script lines, take the panel's content from the scene as the script left it,
// and draw off screen: one compares the logged texts with that content, the other compares a
// reused renderer's pixels with a fresh one's. The last sends mouse events through a window app
// and reads the poker round's bet afterwards.
constexpr const char* kPoker = "open 5PK/Prefabs/Play_5PK_En\nuntil flows.Play5PK PA_Bet 1\n";
constexpr const char* kLobby = "open Prefabs/MyGameLobby\nframes 2\n";

class SidePanelTest : public test::SdlTest {
 protected:
  // A fatal assertion in here ends only this helper, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void Run(HeadlessApp& app, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunScriptLines(app, script, out, err), 0) << err.str();
  }
  // The texts drawn wholly left of the view.
  static std::vector<DrawLog::Text> TextsBeside(const DrawLog& log, const ViewMapping& view) {
    std::vector<DrawLog::Text> texts;
    for (const DrawLog::Text& t : log.texts) {
      // A text with no ink is skipped, and one that crosses the view's left edge does not count as
      // beside it.
      if (t.ink.w > 0 && t.ink.x + t.ink.w <= view.left) texts.push_back(t);
    }
    return texts;
  }
  // Counts the cells expected to be drawn as a text: a row of "A", "" and "B" adds 2, since an
  // empty cell leaves nothing in the log.
  static std::size_t FilledCells(const SideContent& side) {
    std::size_t filled = 0;
    for (const SideRow& row : side.rows) {
      filled += static_cast<std::size_t>(
          std::count_if(row.cells.begin(), row.cells.end(), [](auto& c) { return !c.empty(); }));
    }
    return filled;
  }

  FontSet fonts_{std::make_unique<FontconfigFontSource>()};
};

TEST_F(SidePanelTest, MachinesShowTheirTablesBesideTheGameOnlyInALandscapeWindow) {
  struct Case {
    const char* screen;
    const char* script;
    bool beside;  // in a landscape window
  };
  for (const char* language : {"en", "zh-TW"}) {
    for (const Case& c :
         {Case{"poker", kPoker, true}, Case{"little mary", test::kOpenLittleMary, true},
          Case{"lobby", kLobby, false}}) {
      GameOptions options;
      options.language = language;
      HeadlessApp app(options);
      ASSERT_NO_FATAL_FAILURE(Run(app, c.script));
      // The content comes from the scene alone, whatever the window's shape, so one reading serves
      // all three sizes below.
      const SideContent side = SideContentOf(app.GetScene());
      EXPECT_EQ(side.Empty(), !c.beside) << c.screen;
      for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {480, 854}}) {
        OffscreenTarget target(width, height);
        DrawLog log;
        const ViewMapping view = DrawGameFrame(app.Core(), app.App().CameraState(),
                                               app.Clock().Elapsed(), fonts_, target, &log);
        const std::vector<DrawLog::Text> beside = TextsBeside(log, view);
        const bool landscape = width > height;
        const std::string where = std::string(c.screen) + " (" + language + ", " +
                                  std::to_string(width) + "x" + std::to_string(height) + ")";
        EXPECT_EQ(beside.empty(), !(c.beside && landscape)) << where;
        if (c.beside && landscape) {
          // One text for the title and one for each filled cell, so 12 filled cells make 13. It is
          // fatal because beside[0] is read next.
          ASSERT_EQ(beside.size(), 1 + FilledCells(side)) << where;
          EXPECT_EQ(beside[0].text, side.title) << where;
          // No column squeezed for another's sake: the lines' texts come out alike in size.
          float tallest = 0;
          // The title counts towards the tallest but is not itself tested. Ink height varies with
          // the letters, so half is the bound: with a tallest of 30, a cell's text must be over
          // 15.
          for (const DrawLog::Text& t : beside) tallest = std::max(tallest, t.ink.h);
          for (std::size_t i = 1; i < beside.size(); ++i) {
            EXPECT_GT(beside[i].ink.h, 0.5f * tallest) << where << ": " << beside[i].text;
          }
        }
      }
    }
  }
}

// The strip is kept with the rest of the picture; when only what it shows changes (a bet, a
// win lit, the language) it is drawn again and the picture is the one a whole drawing gives.
TEST_F(SidePanelTest, TheKeptPictureFollowsTheSideContent) {
  GameOptions options;
  options.seed = 2;  // the first round wins a pair
  HeadlessApp app(options);
  ASSERT_NO_FATAL_FAILURE(Run(app, kPoker));
  const Camera& camera = app.App().CameraState();
  OffscreenTarget kept(1280, 720);
  SceneRenderer kept_drawing(kept.Renderer(), fonts_);
  const auto draw = [&](SceneRenderer& drawing) {
    drawing.Draw(app.GetScene(), camera, 0, SideContentOf(app.GetScene()));
  };
  // Fills the kept picture before anything changes; otherwise the first step would itself be a
  // whole drawing and show nothing about redrawing.
  draw(kept_drawing);
  // The steps build on one another in the same app, so the deal is made with the two bet presses
  // before it. "language" is no script line but a marker handled in the loop.
  for (const char* step :
       {"press Fun_Btn_BetAdd\n", "press Fun_Btn_BetAdd\n",
        "press Fun_Btn_DEAL\nuntil flows.Play5PK PA_SltHold 2\npress Fun_Btn_CHANGE_DEAL\n"
        "until flows.Play5PK PA_WaitShowWin 10\n",
        "language"}) {
    const SideContent before = SideContentOf(app.GetScene());
    if (std::string(step) == "language") {
      GsData::Get().LanguageMode = GsData::Get().LanguageMode == 0 ? 1 : 0;
    } else {
      ASSERT_NO_FATAL_FAILURE(Run(app, step));
    }
    // Without a real change in content, a strip that was never redrawn would pass the pixel
    // comparison too.
    EXPECT_NE(SideContentOf(app.GetScene()), before) << step;
    draw(kept_drawing);
    OffscreenTarget whole(1280, 720);
    SceneRenderer whole_drawing(whole.Renderer(), fonts_);
    draw(whole_drawing);
    EXPECT_EQ(test::DifferingPixels(kept, whole), 0) << step;
  }
}

TEST_F(SidePanelTest, APressBesideTheGameReachesNothing) {
  // This must come before the window opens, because SDL chooses its drivers when it starts.
  test::UseDummyDrivers();
  GameOptions options;
  options.seed = 7;
  options.language = "en";
  options.ads = AdSimulation::None;
  std::string error;
  auto app = WindowApp::Open(options, {1280, 720}, std::make_unique<FontconfigFontSource>(), error);
  ASSERT_NE(app, nullptr) << error;
  Play5PK* poker = app->GetScene().Instantiate("5PK/Prefabs/Play_5PK_En")->GetComponent<Play5PK>();
  for (int i = 0; i < 3; ++i) app->Frame();
  // Press and release are both handed over before the frame runs. The position is in window
  // pixels, cut to whole numbers.
  const auto click = [&](Vec2 at) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<Sint32>(at.x);
      event.button.y = static_cast<Sint32>(at.y);
      app->HandleEvent(event);
    }
    app->Frame();
  };
  const ViewMapping& view = app->Mapping();
  // Guards against an empty sweep: over 100 pixels gives at least the columns 10, 50 and 90, with
  // 18 rows each from 10 to 690.
  ASSERT_GT(view.left, 100.0f);
  for (float x = 10; x < view.left; x += 40) {
    for (float y = 10; y < 700; y += 40) click({x, y});
  }
  EXPECT_EQ(poker->Round.TotalBet, 0) << "nothing beside the game was pressed";
  // Catches a press that moved the game on without changing the bet.
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kBet);
  Button* bet = nullptr;
  ASSERT_FALSE(FindPressableButton(app->GetScene(), "Fun_Btn_BetAdd", bet));
  // The button's centre is in design coordinates, while events carry window ones. The bet going
  // from 0 to one base bet shows that clicks sent this way do arrive, so the zero above means
  // something.
  click(view.ToWindow(bet->Object().WorldRect().center));
  EXPECT_EQ(poker->Round.TotalBet, poker->Round.BaseBet) << "while the game's own buttons work";
  app->Close();
}

}  // namespace
}  // namespace pa
