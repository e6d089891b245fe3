/*
 * Drives a headless game with script lines that raise events of a simulated advert network, and
 * checks the dumps, the log and the error messages. The fixture makes its app on first use and
 * keeps it, so a second Run in a test goes on from the state the first one left; resetting app_
 * starts afresh. A small screen with a question dialog and two advert buttons is registered with
 * the app for scripts to open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/video_ads_401.h"
#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/ui_factory.h"
#include "shell/cs_msg_tip.h"
#include "shell/message_dialog_template.h"
#include "support/test_paths.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

// A screen that asks the quit question in its dialog and shows the secondary adverts, as
// the game's screens do.
GameObject* BuildAskingScreen(Scene& scene) {
  GameObject* root = MakeObject(scene, nullptr, "AskingScreen", {{240, 427}, kPortraitDesign});
  const auto add = [&](const char* handler, float y) {
    return MakeButton(scene, root, handler, {{0, y}, {100, 50}}, {}, handler, 20);
  };
  // Bound only at the end, because its handler needs the dialog, which has to be built after the
  // buttons.
  Button* ask = add("MyBTN_Ask", -300);
  add("MyBTN_ShowAd", -240)->Bind("MyBTN_ShowAd", [] { Ads::Shared().MyVideoADS->ShowAd(); });
  add("MyBTN_ShowRewarded", -180)->Bind("MyBTN_ShowRewarded", [] {
    Ads::Shared().MyVideoADS->ShowRewardedAd();
  });
  Cs_MsgTip* tip = BuildMessageDialog(scene, root, kPortraitDesign);  // above the buttons
  ask->Bind("MyBTN_Ask", [tip] {
    tip->Object().SetActive(true);
    // The three captions go to NO, GO and OK in that order. The empty one leaves OK without a
    // shown button, which the dump gives as null.
    tip->SetText("Back To Menu?", "No", "Yes", "", "GoLobby");
  });
  return root;
}

class AdCommands : public ::testing::Test {
 protected:
  // A failing script gives code 1 and its message in err.
  struct Outcome {
    int code;
    std::vector<Json> dumps;
    std::string err;
  };

  void TearDown() override { app_.reset(); }

  // The mode counts only on the call that creates the app; later calls return the existing one
  // whatever they pass. Run calls this with the default, so a test that wants another mode must
  // call App itself first.
  HeadlessApp& App(AdSimulation ads = AdSimulation::Manual) {
    if (!app_) {
      GameOptions options;
      options.ads = ads;
      app_ = std::make_unique<HeadlessApp>(options);
      // Registered as soon as the app exists, so that a script can open the screen by this path.
      app_->GetScene().GetResources().templates.AddScreen("Tests/AskingScreen", BuildAskingScreen);
    }
    return *app_;
  }

  Outcome Run(std::istream& script) {
    std::ostringstream out, err;
    const int code = RunScriptLines(App(), script, out, err);
    std::vector<Json> dumps;
    std::istringstream lines(out.str());
    // The script writes each dump as one line of JSON, so splitting at line ends gives one entry
    // per dump, in order.
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return {code, dumps, err.str()};
  }
  Outcome Run(const std::string& script) {
    std::istringstream in(script);
    return Run(in);
  }

  std::unique_ptr<HeadlessApp> app_;
};

TEST_F(AdCommands, TheScriptRaisesEachSecondaryEventAndTheDumpShowsWhatItDid) {
  std::ifstream script(test::ScriptPath("secondary_ads.script"));
  // Stops here if the script file can't be opened, rather than running an empty script.
  ASSERT_TRUE(script);
  Log::StartCapture();
  const Outcome outcome = Run(script);
  const auto logged = Log::CapturedTexts();
  // Capture ends before the first assertion on the outcome, as a failed ASSERT returns at once and
  // would leave it on for later tests.
  Log::StopCapture();
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  ASSERT_EQ(outcome.dumps.size(), 4u);
  const auto secondary = [&](int n) { return outcome.dumps[n]["mailboxes"]["secondary"]; };
  const auto flow = [&](int n) { return outcome.dumps[n]["mailboxes"]["Ads_Flow"]; };
  // The dumps go from neither unit ready to both, then only I_IsReady, then neither. Objects of
  // this ordered Json type are equal only with their keys in the same order, so the order is
  // checked too.
  EXPECT_EQ(secondary(0), (Json{{"I_IsReady", false}, {"R_IsReady", false}}));
  EXPECT_EQ(flow(0), "nothing");
  EXPECT_EQ(secondary(1), (Json{{"I_IsReady", true}, {"R_IsReady", true}}));
  EXPECT_EQ(secondary(2), (Json{{"I_IsReady", true}, {"R_IsReady", false}}));
  EXPECT_EQ(flow(2), "ShowAds_OK");
  EXPECT_EQ(secondary(3), (Json{{"I_IsReady", false}, {"R_IsReady", false}}));
  EXPECT_EQ(flow(3), "Video_ShowAds_Skipped");
  // Other texts may be logged as well, and the order of these isn't checked, but each must match a
  // logged text in full.
  EXPECT_THAT(logged,
              testing::IsSupersetOf(
                  {"loading Ad Unit:a placement of nobody", "pa_rewarded_android Ad Click",
                   "Error loading Ad Unit: pa_interstitial_android - NoFill - nothing to show",
                   "Error showing Ad Unit pa_rewarded_android: PlayerError - simulated "
                   "failure",
                   "Secondary ads initialization failed: NoNetwork - offline"}));
}

TEST_F(AdCommands, WrongNetworksEventsAndArgumentsFailWithWhatWasWrong) {
  // Each script is paired with the message it must fail with: events raised too early, wrong
  // argument counts and unknown words. Loading and initialising take different error names, so
  // NoFill, listed for load-failed, is refused for init-failed.
  const std::pair<std::string, std::string> cases[] = {
      {"ad secondary init",
       "the secondary network cannot raise that: nothing has initialised it yet (run a frame "
       "first)"},
      {"frames 2\nad secondary completed rewarded",
       "the secondary network cannot raise that: nothing has asked it to show an advert yet"},
      {"ad", "ad takes 2 to 8 arguments (ad NETWORK EVENT [ARGS]), not 0"},
      {"ad tertiary init", "ad: unknown network 'tertiary' (one of secondary"},
      {"ad secondary bogus",
       "ad secondary: unknown event 'bogus' (one of init, init-failed, loaded, load-failed, "
       "show-failed, started, clicked, completed, skipped, indeterminate)"},
      {"ad secondary loaded",
       "ad secondary loaded takes 1 arguments (ad secondary loaded "
       "interstitial|rewarded|PLACEMENT), not 0"},
      {"ad secondary init now", "ad secondary init takes 0 arguments (ad secondary init), not 1"},
      {"ad secondary load-failed rewarded Nope",
       "unknown error 'Nope' (one of NotInitialised, Internal, InvalidArgument, NoFill, Timeout)"},
      {"ad secondary init-failed NoFill",
       "unknown error 'NoFill' (one of Internal, InvalidArgument, NoNetwork)"},
  };
  for (const auto& [line, message] : cases) {
    // A new app for each case: the first message holds only before a frame has run, and a kept app
    // would carry its state into the next case.
    app_.reset();
    const Outcome outcome = Run(line);
    EXPECT_EQ(outcome.code, 1) << line;
    // The leading ": " ties the match to the start of the message. Its end is left open, as the
    // text expected for "tertiary" stops partway through the list.
    EXPECT_THAT(outcome.err, HasSubstr(": " + message)) << line;
  }
}

TEST_F(AdCommands, AutoModeLoadsBothUnitsOnTheGameClock) {
  // Must come before Run, which would otherwise create the app in Manual mode.
  App(AdSimulation::Auto);
  const Outcome outcome =
      Run("wait 1.4\ndump\n"
          "until mailboxes.secondary.R_IsReady true 1\ndump\n");
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  // After 1.4 on the game clock this unit is still loading. The until line passes only once
  // R_IsReady is true, and by then I_IsReady has to be true as well.
  EXPECT_EQ(outcome.dumps[0]["mailboxes"]["secondary"]["I_IsReady"], false);
  EXPECT_EQ(outcome.dumps[1]["mailboxes"]["secondary"]["I_IsReady"], true);
}

TEST_F(AdCommands, TheDumpShowsTheScreensDialogWithTheCaptionsOfItsShownButtons) {
  const Outcome outcome =
      Run("dump\nopen Tests/AskingScreen\ndump\npress MyBTN_Ask\ndump\npress MyBTN_GO\ndump\n");
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_EQ(outcome.dumps[0]["dialog"], nullptr);  // no screen
  // With the screen open but the question not yet asked, the dialog is listed as inactive, with
  // empty texts and null captions.
  EXPECT_EQ(outcome.dumps[1]["dialog"], (Json{{"active", false},
                                              {"note", ""},
                                              {"GO", nullptr},
                                              {"OK", nullptr},
                                              {"NO", nullptr},
                                              {"mode", ""}}));
  EXPECT_EQ(outcome.dumps[2]["dialog"], (Json{{"active", true},
                                              {"note", "Back To Menu?"},
                                              {"GO", "Yes"},
                                              {"OK", nullptr},
                                              {"NO", "No"},
                                              {"mode", "GoLobby"}}));
  EXPECT_EQ(outcome.dumps[2]["buttons"]["MyBTN_GO"], true);
  EXPECT_EQ(outcome.dumps[3]["dialog"]["active"], false);
  // Pressing GO does more than close the dialog: the "GoLobby" mode given with the question
  // reaches the shared flow state.
  EXPECT_EQ(Cs_PlayMaLi_UI::Shared().Play_Pa, MaLiFlow::kGoLobby);
  EXPECT_THAT(Run("press MyBTN_Ask\npress MyBTN_Ask\n").err,
              HasSubstr("line 2: button MyBTN_Ask is covered by the modal MsgTip"));
}

}  // namespace
}  // namespace pa
