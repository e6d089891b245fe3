/*
 * Runs script text against a small screen built for the purpose and checks the dumps, the error
 * lines and the screen's own counters. RegisterTestTemplates makes BuildTestScreen available as
 * "Tests/Screen", and a script's open command then puts it on show. The fixture keeps one app per
 * test, so the open screen, the frame count and a held button carry over from one Run to the next.
 * DumpAfter is the usual way in: it adds a dump to the script and hands back the last one printed.
 */
#include "headless/script_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/ad_net_info.h"
#include "headless/headless_app.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/pointer_listener.h"
#include "platform/ui_factory.h"
#include "shell/gs_data.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

// The screen the tests drive: a controller with counters, labels with field names, buttons
// in every state a press can meet, and a modal dialog.
struct ScreenCounters {
  // The counts are kept outside the components, so they can still be read once a screen is
  // destroyed, and they add up across screens opened one after another.
  int clicks = 0;
  int downs = 0;
  int ups = 0;
  int destroyed = 0;
};

// Both public pointers are null until BuildTestScreen fills them in after adding the component, so
// MyBTN_Start must not run before that.
class TestScreen final : public Component {
 public:
  explicit TestScreen(ScreenCounters& counters) : counters_(counters) {}
  std::string_view TypeName() const override { return "TestScreen"; }
  void OnCreated() override {
    sound_ = Object().AddComponent<AudioSource>();
    // The clip is looked up by name, which RegisterTestTemplates registers before a script can
    // open the screen.
    sound_->SetClip(GetScene().GetResources().clips.Load("Audio/Put01"));
  }
  void OnDestroyed() override { ++counters_.destroyed; }

  // The text comes from the shared click count, not from the label's last value: it goes from
  // "1000" to "899" on the first click and to "898" on the second.
  void MyBTN_Start() {
    ++counters_.clicks;
    Txt_MyCoin->SetText(std::to_string(900 - counters_.clicks));
    sound_->Play();
  }

  Label* Txt_MyCoin = nullptr;
  GameObject* MsgTip = nullptr;

 private:
  ScreenCounters& counters_;
  AudioSource* sound_ = nullptr;
};

// Sits on a button's object to count pointer downs and ups apart from the click, which is how a
// test can see a button that is held but not yet released.
class HoldCounter final : public Component, public PointerListener {
 public:
  explicit HoldCounter(ScreenCounters& counters) : counters_(counters) {}
  std::string_view TypeName() const override { return "HoldCounter"; }
  void OnPointerDown() override { ++counters_.downs; }
  void OnPointerUp() override { ++counters_.ups; }

 private:
  ScreenCounters& counters_;
};

// The one handler string is passed to MakeButton twice and is also the name the action is bound
// under; scripts and dumps refer to the button by it. The default action does nothing, for buttons
// whose state is all that matters.
Button* AddButton(
    Scene& scene, GameObject* parent, const std::string& handler, Vec2 at,
    std::function<void()> action = [] {}) {
  Button* button = MakeButton(scene, parent, handler, {at, {80, 40}}, {}, handler, 20);
  button->Bind(handler, std::move(action));
  return button;
}

GameObject* BuildTestScreen(Scene& scene, ScreenCounters& counters) {
  GameObject* root = MakeObject(scene, nullptr, "TestScreen", {{240, 427}, {480, 854}});
  auto* ui = root->AddComponent<TestScreen>(counters);
  ui->Txt_MyCoin = MakeLabel(scene, root, "coins", {{0, 300}, {200, 40}}, "1000", 28);
  ui->Txt_MyCoin->SetField("Txt_MyCoin");
  // The index passed to SetField shows up in the dump as "Txt_Bet[0]" and "Txt_Bet[1]".
  for (int i = 0; i < 2; ++i) {
    MakeLabel(scene, root, "bet", {{-100.0f + 50 * i, 200}, {40, 40}}, "0", 20)
        ->SetField("Txt_Bet", i);
  }
  // It gets no field name, which keeps it out of the dump's labels.
  MakeLabel(scene, root, "title", {{0, 380}, {300, 40}}, "Little", 20);  // decoration
  AddButton(scene, root, "MyBTN_Start", {0, 0}, [ui] { ui->MyBTN_Start(); });
  AddButton(scene, root, "MyBTN_Off", {0, -100})->SetUsable(false);
  GameObject* hidden = MakeObject(scene, root, "hidden", {{0, 0}, {0, 0}});
  // The button itself stays active and only its parent is switched off, so a press has to look up
  // the tree to find it hidden.
  AddButton(scene, hidden, "MyBTN_Hidden", {0, -200});
  hidden->SetActive(false);
  // Shares the start action, so a down followed by an up on this button raises the click count as
  // well as the two pointer counts.
  AddButton(scene, root, "MyBTN_Bet_0", {-150, 0}, [ui] { ui->MyBTN_Start(); })
      ->Object()
      .AddComponent<HoldCounter>(counters);
  // The lambda reads ui->MsgTip when pressed, not now, so the button can be made before the dialog
  // exists.
  AddButton(scene, root, "MyBTN_Tip", {150, 0}, [ui] { ui->MsgTip->SetActive(true); });

  ui->MsgTip = MakeObject(scene, root, "MsgTip", {{0, 0}, {300, 200}});
  ui->MsgTip->SetModal(true);
  MakeLabel(scene, ui->MsgTip, "note", {{0, 40}, {280, 80}}, "Back To Menu?", 20)
      ->SetField("Tx_Note");
  // Repeats the field name of the coin label on purpose: while the dialog is open the dump has to
  // tell the two apart, and lists this one as "Txt_MyCoin#2".
  MakeLabel(scene, ui->MsgTip, "dup", {{0, 0}, {280, 20}}, "second", 20)->SetField("Txt_MyCoin");
  AddButton(scene, ui->MsgTip, "MyBTN_GO", {0, -60}, [ui] { ui->MsgTip->SetActive(false); });
  // Starts closed, so its labels and MyBTN_GO are absent from a dump until MyBTN_Tip is pressed.
  ui->MsgTip->SetActive(false);
  return root;
}

// The screen template captures counters by reference and hands it on to the components, so it must
// outlive the app that owns these resources.
void RegisterTestTemplates(Resources& resources, ScreenCounters& counters) {
  resources.clips.Register("Audio/Put01", 0.2f);
  resources.templates.AddScreen(
      "Tests/Screen", [&counters](Scene& scene) { return BuildTestScreen(scene, counters); });
  // Registered as a part, not a screen, so that open has an existing template to refuse.
  resources.templates.AddPart("Tests/Part",
                              [](Scene& scene) { return scene.CreateObject("Part"); });
}

class Script : public ::testing::Test {
 protected:
  struct Outcome {
    int code;
    std::string out;
    std::string err;
  };

  // The process id and the test name keep tests that run at the same time out of each other's
  // settings file.
  static fs::path Folder() {
    return fs::temp_directory_path() /
           ("pa-script-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The app goes first, while its folder and the counters its components refer to still exist.
    app_.reset();
    fs::remove_all(folder_);
  }

  // Built on first use, not in SetUp, so a test can write settings.json or change the global
  // records before the app starts. Later calls return the same app.
  HeadlessApp& App() {
    if (!app_) {
      GameOptions options;
      options.settings_file = folder_ / "settings.json";
      app_ = std::make_unique<HeadlessApp>(options);
      RegisterTestTemplates(app_->GetScene().GetResources(), counters_);
    }
    return *app_;
  }

  Outcome Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int code = RunScriptLines(App(), in, out, err);
    return {code, out.str(), err.str()};
  }

  // The dumps a run printed, one per line.
  static std::vector<Json> Dumps(const Outcome& outcome) {
    std::vector<Json> dumps;
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
  }

  // The extra line break before "dump" lets a script leave off its last one, and an empty script
  // just dumps the current state. The check is an EXPECT because a gtest ASSERT cannot be used in
  // a function that returns a value; if nothing was printed the result is a null Json.
  Json DumpAfter(const std::string& script) {
    const Outcome outcome = Run(script + "\ndump\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    const auto dumps = Dumps(outcome);
    return dumps.empty() ? Json() : dumps.back();
  }

  fs::path folder_ = Folder();
  ScreenCounters counters_;
  std::unique_ptr<HeadlessApp> app_;
};

TEST_F(Script, FramesWaitAndUntilRunTheGameClockAtTheFrameRate) {
  // At 60 frames a second, 3 frames and then 0.5 s (30 frames) reach frame 33, and until runs the
  // remaining 7. Frame 40 is 40 / 60 = 0.666667 s.
  const Json dump = DumpAfter("frames 3\n# a comment\n\nwait 0.5\nuntil frame 40");
  EXPECT_EQ(dump["frame"], 40);
  EXPECT_EQ(dump["time"], 0.666667);
  EXPECT_EQ(DumpAfter("until frame 40 0")["frame"], 40);  // already there: no frame runs
}

TEST_F(Script, UntilGivesUpAfterItsSecondsOfGameClock) {
  const Outcome outcome = Run("frames 1\nuntil frame 999 0.5\ndump\n");
  EXPECT_EQ(outcome.code, 1);
  // Frame 1 plus 0.5 s at 60 frames a second gives 31, the frame at which until gives up.
  EXPECT_EQ(outcome.err, "script: line 2: until frame 999: not reached in 0.5 s; frame is 31\n");
  EXPECT_EQ(outcome.out, "");  // nothing after the failing line runs

  EXPECT_EQ(Run("until screen Nothing").code, 1);
  // The second run continues on the same app, so its 60 * 60 = 3600 frames add to the 31 already
  // played.
  EXPECT_EQ(App().GetScene().FrameCount(), 31 + 3600);  // 60 s by default
}

TEST_F(Script, BadLinesAndFailingCommandsNameTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"bogus", "line 1: unknown command 'bogus'"},
      {"# comment\n\nframes", "line 3: frames takes 1 argument (frames N), not 0"},
      {"frames 1 2", "line 1: frames takes 1 argument (frames N), not 2"},
      {"frames x", "line 1: 'x' is not a whole number of frames from 0 to 100000000"},
      {"frames -1", "line 1: '-1' is not a whole number of frames"},
      {"frames 1.5", "line 1: '1.5' is not a whole number of frames"},
      {"wait soon", "line 1: 'soon' is not a number of seconds from 0 to 1000000"},
      {"wait inf", "line 1: 'inf' is not a number of seconds"},
      {"wait -2", "line 1: '-2' is not a number of seconds"},
      {"until frame", "line 1: until takes 2 to 3 arguments (until KEY VALUE [S]), not 1"},
      {"until frame 1 x", "line 1: 'x' is not a number of seconds"},
      {"dump now", "line 1: dump takes 0 arguments (dump), not 1"},
      {"until frame \"1", "line 1: a quote is not closed"},
      {"until frame \"1\"x", "line 1: a blank must follow a closing quote"},
      {"open", "line 1: open takes 1 argument (open PATH), not 0"},
  };
  for (const auto& [script, message] : cases) {
    const Outcome outcome = Run(script);
    EXPECT_EQ(outcome.code, 1) << script;
    EXPECT_THAT(outcome.err, HasSubstr("script: " + message)) << script;
  }
}

TEST_F(Script, TheDumpIsOneJsonObjectOnOneLineWithEverySection) {
  // Noted by hand, as no screen is open to play it. The first dump reports it and the second, with
  // nothing started in between, has an empty list.
  App().GetScene().Audio().NoteStarted("Audio/Put01");
  const Outcome outcome = Run("dump\ndump\n");
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const auto dumps = Dumps(outcome);
  ASSERT_EQ(dumps.size(), 2u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : dumps[0].items()) keys.push_back(key);
  // ElementsAre also checks the order, which ordered_json keeps as the dump wrote it.
  EXPECT_THAT(
      keys, ElementsAre("frame", "time", "screen", "compare", "flows", "credits", "store", "dialog",
                        "labels", "buttons", "beside", "layout", "mailboxes", "sounds",
                        "sounds_dropped", "audio_paused", "audio_volume", "app", "history"));
  EXPECT_EQ(dumps[0]["layout"], Json::parse(R"({"name": "design"})"));
  EXPECT_EQ(dumps[0]["screen"], nullptr);
  EXPECT_EQ(dumps[0]["beside"], nullptr);
  EXPECT_EQ(dumps[0]["credits"],
            Json::parse(R"({"GsData": {"MyCoins": 1000}, "MaLiData01": {"MyCoins": 1000}})"));
  EXPECT_EQ(dumps[0]["mailboxes"]["Ads_Flow"], "nothing");
  EXPECT_EQ(dumps[0]["mailboxes"].size(), 17u);  // 15 words and each network's readiness
  EXPECT_EQ(dumps[0]["sounds"], Json::parse(R"(["Audio/Put01"])"));
  EXPECT_EQ(dumps[1]["sounds"], Json::array());  // only what started since the last dump
}

TEST_F(Script, StartingResetsTheRecordsAndTheStoreShowsTheFile) {
  // These records and the file are set before the first DumpAfter builds the app. Starting it puts
  // the coins back to 1000 and clears BannerCmd, while the stored 77 stays as the file has it.
  GsData::Get().MyCoins = 5;
  AdNetInfo::Get().BannerCmd = "Load";
  std::ofstream(folder_ / "settings.json") << R"({"DuVi01_Credit": 77})";
  Json dump = DumpAfter("");
  EXPECT_EQ(dump["credits"]["GsData"]["MyCoins"], 1000);
  EXPECT_EQ(dump["mailboxes"]["BannerCmd"], "");
  EXPECT_EQ(dump["store"], Json::parse(R"({"DuVi01_Credit": 77})"));

  GameStore().SetInt("Ads_cnt", 2);  // not saved yet: the file does not hold it
  EXPECT_EQ(DumpAfter("")["store"].size(), 1u);
  GameStore().Save();
  EXPECT_EQ(DumpAfter("")["store"]["Ads_cnt"], 2);
}

TEST_F(Script, OpenMakesATemplateTheScreenThatLabelsAndButtonsComeFrom) {
  const Json dump = DumpAfter("open Tests/Screen");
  EXPECT_EQ(dump["screen"], "TestScreen");
  EXPECT_EQ(dump["labels"], Json::parse(R"({"Txt_MyCoin": "1000", "Txt_Bet[0]": "0",
                                           "Txt_Bet[1]": "0"})"));
  // A button that is on show but not usable is listed as false; MyBTN_Hidden and MyBTN_GO are not
  // shown, so they are not listed at all.
  EXPECT_EQ(dump["buttons"], Json::parse(R"({"MyBTN_Start": true, "MyBTN_Off": false,
                                            "MyBTN_Bet_0": true, "MyBTN_Tip": true})"));
  const Json with_dialog = DumpAfter("press MyBTN_Tip");
  EXPECT_EQ(with_dialog["labels"]["Tx_Note"], "Back To Menu?");
  EXPECT_EQ(with_dialog["labels"]["Txt_MyCoin#2"], "second");  // a shared field name
  EXPECT_EQ(with_dialog["buttons"]["MyBTN_GO"], true);
}

TEST_F(Script, OpenReplacesTheCurrentScreen) {
  // The press leaves "899" on the first screen, so "1000" can only come from the label of the
  // newly built one, even though the click count they share is 1.
  EXPECT_EQ(
      DumpAfter("open Tests/Screen\npress MyBTN_Start\nopen Tests/Screen")["labels"]["Txt_MyCoin"],
      "1000");
  EXPECT_EQ(counters_.destroyed, 0);  // at the end of the next frame
  Run("frames 1");
  EXPECT_EQ(counters_.destroyed, 1);
  // Both screens have the same name, so finding the current one by that name shows that the old
  // one has gone.
  EXPECT_EQ(App().GetScene().Find("TestScreen"), App().GetScene().CurrentScreen());
}

TEST_F(Script, OpenRefusesWhatIsNotAScreenTemplateAndKeepsTheScreen) {
  Run("open Tests/Screen");
  EXPECT_EQ(Run("open Prefabs/Nothing").err, "script: line 1: no template Prefabs/Nothing\n");
  EXPECT_EQ(Run("open Tests/Part").err, "script: line 1: Tests/Part is not a screen template\n");
  EXPECT_EQ(DumpAfter("")["screen"], "TestScreen");
}

TEST_F(Script, PressClicksTheButtonAsAPlayerWould) {
  const Json dump = DumpAfter("open Tests/Screen\npress MyBTN_Start\npress MyBTN_Start");
  EXPECT_EQ(counters_.clicks, 2);
  EXPECT_EQ(dump["labels"]["Txt_MyCoin"], "898");
  // Two entries, because both presses happened since the last dump; opening the screen plays
  // nothing.
  EXPECT_EQ(dump["sounds"], Json::parse(R"(["Audio/Put01", "Audio/Put01"])"));
}

TEST_F(Script, PressFailsWhereAPlayerCouldNotPress) {
  EXPECT_EQ(Run("press MyBTN_Start").err, "script: line 1: no screen is open\n");
  Run("open Tests/Screen");
  // None of these lines changes the screen, so they can share the one opened above. MyBTN_GO
  // counts as hidden because its dialog is still closed.
  const std::pair<std::string, std::string> cases[] = {
      {"press MyBTN_Nope", "no button MyBTN_Nope on the screen"},
      {"press MyBTN_Hidden", "button MyBTN_Hidden is hidden"},
      {"press MyBTN_Off", "button MyBTN_Off is not interactable"},
      {"down MyBTN_Off", "button MyBTN_Off is not interactable"},
      {"up MyBTN_Hidden", "button MyBTN_Hidden is hidden"},
      {"press MyBTN_GO", "button MyBTN_GO is hidden"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_EQ(Run(line).err, "script: line 1: " + message + "\n") << line;
  }
  // The first line succeeds and opens the dialog, which is still open for the next run. That run
  // can therefore press MyBTN_GO to close it and then reach MyBTN_Start.
  EXPECT_EQ(Run("press MyBTN_Tip\npress MyBTN_Start").err,
            "script: line 2: button MyBTN_Start is covered by the modal MsgTip\n");
  EXPECT_EQ(Run("press MyBTN_GO\npress MyBTN_Start").code, 0);  // the dialog closed
  // The covered press did not reach the button, so only the one after closing the dialog counts.
  EXPECT_EQ(counters_.clicks, 1);
}

TEST_F(Script, DownAndUpHoldAButton) {
  // The button stays held after this run ends, since the app keeps the pointer state between runs.
  // The 5 frames pass without an up or a second down.
  EXPECT_EQ(Run("open Tests/Screen\ndown MyBTN_Bet_0\nframes 5").code, 0);
  EXPECT_EQ(counters_.downs, 1);
  EXPECT_EQ(counters_.ups, 0);
  EXPECT_EQ(Run("up MyBTN_Bet_0").code, 0);
  EXPECT_EQ(counters_.ups, 1);
  EXPECT_EQ(counters_.clicks, 1);  // released over it: the tap's own click
  // The first up ended the hold, so a second has nothing to release.
  EXPECT_EQ(Run("up MyBTN_Bet_0").err, "script: line 1: the pointer is not down on MyBTN_Bet_0\n");
}

TEST_F(Script, UntilComparesTheTextOfAnyValueAtADottedPath) {
  const Outcome outcome =
      Run("open Tests/Screen\n"
          "press MyBTN_Tip\n"
          "until labels.Tx_Note \"Back To Menu?\" 0\n"
          "until buttons.MyBTN_Off false 0\n"
          "until credits.GsData.MyCoins 1000 0\n"
          "until app.resolution.0 480 0\n"
          "until dialog null 0\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_EQ(
      Run("until labels.Nothing x 0").err,
      "script: line 1: until labels.Nothing x: not reached in 0 s; labels.Nothing is missing\n");
}

}  // namespace
}  // namespace pa
