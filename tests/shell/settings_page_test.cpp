// The settings page over the headless driver: each line's button steps through its choices
// and says so, the choices survive a restart and rule the texts and the mixer from the
// start, bad stored values read as the defaults, a language change reaches the screen under
// the page at once, and the game speed runs the same game faster.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "shell/gs_data.h"
#include "support/script_session.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using SettingsDump = nlohmann::ordered_json;
using ::testing::ElementsAreArray;

// English unless a test names another system language.
class SettingsPage : public test::ScriptSession {
 protected:
  std::vector<SettingsDump> Run(const std::string& script, const std::string& language = "en",
                                bool loading_screen = false) {
    GameOptions options;
    options.seed = 5;
    options.language = language;
    options.open_start_screen = loading_screen;
    return ScriptSession::Run(script, options);
  }
};

constexpr const char* kOpenSettingsPage =
    "open Prefabs/MyGameLobby\nframes 2\npress BTN_Settings\n";

struct SettingStepping {
  const char* handler;
  const char* field;
  std::vector<std::string> captions;  // at first, then after each press
};

TEST_F(SettingsPage, EachButtonStepsThroughItsChoicesAndSaysSo) {
  const SettingStepping cases[] = {
      {"BTN_Language", "Txt_Language", {"System", "繁體中文", "English", "System"}},
      {"BTN_Sound", "Txt_Sound", {"On", "Off", "On"}},
      {"BTN_Volume", "Txt_Volume", {"100 %", "0 %", "25 %", "50 %", "75 %", "100 %"}},
      {"BTN_Speed", "Txt_Speed", {"Normal", "Fast ×2", "Turbo ×4", "Normal"}},
      {"BTN_Trainer", "Txt_Trainer", {"Off", "On", "Off"}},
      {"BTN_AutoHold", "Txt_AutoHold", {"Off", "On", "Off"}},
  };
  for (const SettingStepping& c : cases) {
    fs::remove(folder_ / "settings.json");
    std::string script = std::string(kOpenSettingsPage) + "dump\n";
    for (std::size_t i = 1; i < c.captions.size(); ++i) {
      script += std::string("press ") + c.handler + "\ndump\n";
    }
    std::vector<std::string> shown;
    for (const SettingsDump& dump : Run(script)) shown.push_back(dump["labels"][c.field]);
    EXPECT_THAT(shown, ElementsAreArray(c.captions)) << c.handler;
  }
}

TEST_F(SettingsPage, ChoicesSurviveARestartAndRuleFromTheStart) {
  Run(std::string(kOpenSettingsPage) +
      "press BTN_Language\npress BTN_Volume\npress BTN_Volume\npress BTN_Volume\n"
      "press BTN_Volume\npress BTN_Speed\npress BTN_Speed\npress BTN_Sound\n");
  // The device says English, but the player chose Chinese: the loading screen obeys.
  const SettingsDump start = Run("dump\n", "en", /*loading_screen=*/true).front();
  EXPECT_EQ(GsData::Get().LanguageMode, 0);
  EXPECT_EQ(start["audio_volume"], 0.0) << "the sound is off";
  const SettingsDump page = Run(std::string(kOpenSettingsPage) + "press BTN_Sound\ndump\n").back();
  EXPECT_EQ(page["labels"]["Txt_Language"], "繁體中文");
  EXPECT_EQ(page["labels"]["Txt_Volume"], "75 %");
  EXPECT_EQ(page["labels"]["Txt_Speed"], "極速 ×4");
  EXPECT_EQ(page["labels"]["Txt_Sound"], "開");
  EXPECT_EQ(page["audio_volume"], 0.75);
  EXPECT_EQ(page["store"]["Settings_Volume"], 75);
}

TEST_F(SettingsPage, BadStoredValuesReadAsTheDefaults) {
  Store(R"({"Settings_Language": "fr", "Settings_Volume": 250, "Settings_Speed": 3,
            "Settings_SoundOn": "yes", "DuVi01_Credit": 700})");
  const SettingsDump page = Run(std::string(kOpenSettingsPage) + "dump\n").back();
  EXPECT_EQ(page["labels"]["Txt_Language"], "System");
  EXPECT_EQ(page["labels"]["Txt_Volume"], "100 %");
  EXPECT_EQ(page["labels"]["Txt_Speed"], "Normal");
  EXPECT_EQ(page["labels"]["Txt_Sound"], "On");
  EXPECT_EQ(page["store"]["DuVi01_Credit"], 700);
  EXPECT_EQ(page["frame"], 2) << "one step a frame at an unknown speed";
}

TEST_F(SettingsPage, LanguageChangesTheLobbyUnderThePageAtOnce) {
  const std::vector<SettingsDump> dumps =
      Run(std::string(kOpenSettingsPage) +
          "press BTN_Language\ndump\npress BTN_Language\nframes 1\ndump\n");
  // A fresh lobby in the new language, with the page still open on it.
  EXPECT_EQ(dumps[0]["labels"]["Txt_SettingsTitle"], "設定");
  EXPECT_EQ(dumps[0]["screen"], "MyGameLobby");
  EXPECT_EQ(dumps[1]["labels"]["Txt_Language"], "English");
  EXPECT_EQ(TextOf("Title"), "Pocket Arcade");
  EXPECT_EQ(TextOf("BTN_Settings/Text"), "SETTINGS");
  // Back to the system's language, which this device says is Chinese.
  Run(std::string(kOpenSettingsPage) + "press BTN_Language\nframes 1\n", "zh-TW");
  EXPECT_EQ(TextOf("Title"), "口袋遊樂場");
  EXPECT_EQ(TextOf("BTN_PlayDuVi01/Text"), "小瑪莉");
}

TEST_F(SettingsPage, OpensOverAMachinesHelpAndRelabelsIt) {
  const std::vector<SettingsDump> dumps =
      Run("open Prefabs/PlayMaLi_UI\nframes 5\npress MyBTN_Help\npress MyBTN_HelpNext\n"
          "press BTN_Settings\ndump\npress BTN_Language\npress BTN_SettingsClose\ndump\n");
  EXPECT_EQ(dumps[0]["labels"]["Txt_HelpPage"], "2 / 4");
  EXPECT_EQ(dumps[0]["labels"]["Txt_SettingsTitle"], "Settings");
  EXPECT_FALSE(dumps[1]["labels"].contains("Txt_SettingsTitle")) << "the page is closed";
  EXPECT_EQ(dumps[1]["labels"]["Txt_HelpPage"], "2 / 4") << "the help stays on its page";
  EXPECT_NE(dumps[1]["labels"]["Txt_HelpTitle"], dumps[0]["labels"]["Txt_HelpTitle"]);
  EXPECT_EQ(TextOf("MyBTN_HelpClose/Text"), "關閉");
  EXPECT_EQ(TextOf("MyBTN_Help/Text"), "說明");
}

// Little Mary's seeded auto-play, with the speed chosen on the page before the first stake.
std::string SeededAutoPlay(int speed_presses, int frames) {
  std::string script = "open Prefabs/PlayMaLi_UI\nframes 5\npress MyBTN_Help\npress BTN_Settings\n";
  for (int i = 0; i < speed_presses; ++i) script += "press BTN_Speed\n";
  return script +
         "press BTN_SettingsClose\npress MyBTN_HelpClose\npress MyBTN_Bet_0\npress MyBTN_Bet_1\n"
         "press MyBTN_AutoPlay\nframes " +
         std::to_string(frames) + "\ndump\n";
}

TEST_F(SettingsPage, TurboPlaysTheSameRoundsFourTimesAsFast) {
  constexpr int kMinute = 3600;  // frames at 60 a second
  Store(R"({"DuVi01_Credit": 5000})");
  const SettingsDump normal = Run(SeededAutoPlay(0, kMinute)).back();
  Store(R"({"DuVi01_Credit": 5000})");
  const SettingsDump turbo = Run(SeededAutoPlay(2, kMinute)).back();
  ASSERT_EQ(turbo["store"]["Settings_Speed"], 4);
  const int normal_rounds = normal["store"]["Stats_MaLi_Rounds"];
  const int turbo_rounds = turbo["store"]["Stats_MaLi_Rounds"];
  EXPECT_GE(normal_rounds, 5);
  EXPECT_GE(turbo_rounds, 3 * normal_rounds);

  // Four minutes at normal speed end where one at turbo does: the same draws and pays.
  Store(R"({"DuVi01_Credit": 5000})");
  const SettingsDump four_minutes = Run(SeededAutoPlay(0, 4 * kMinute)).back();
  EXPECT_EQ(four_minutes["little_mary"], turbo["little_mary"]);
  EXPECT_EQ(four_minutes["credits"], turbo["credits"]);
  EXPECT_EQ(four_minutes["store"]["Stats_MaLi_Won"], turbo["store"]["Stats_MaLi_Won"]);
}

}  // namespace
}  // namespace pa
