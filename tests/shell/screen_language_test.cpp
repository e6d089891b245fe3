// A language chosen on a machine's help reaches the whole screen under it at once: every text
// shown reads as on the same screen opened in that language at the same point of the same
// seeded game, and the round (cards, holds, bets, credits, win, flow) stands where it stood.
#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "headless/script_runner.h"
#include "shell/gs_data.h"
#include "shell/language_rule.h"
#include "shell/player_settings.h"
#include "support/script_session.h"

namespace pa {
namespace {

using LangDump = nlohmann::ordered_json;
// Every label shown on the screen, its object's name and its text, in drawing order.
using LangShownTexts = std::vector<std::pair<std::string, std::string>>;

void CollectLangShownTexts(const GameObject& object, LangShownTexts& texts) {
  if (!object.ActiveInHierarchy()) return;
  if (const Label* label = object.GetComponent<Label>()) {
    texts.emplace_back(object.Name(), label->Text());
  }
  for (const GameObject* child : object.Children()) CollectLangShownTexts(*child, texts);
}

struct DeviceLanguage {
  const char* tag;           // the device's language
  const char* poker_screen;  // the poker screen a player opens in it
  int presses;               // of BTN_Language from the system's choice to this language
};
constexpr DeviceLanguage kLangEnglish{"en", "5PK/Prefabs/Play_5PK_En", 2};
constexpr DeviceLanguage kLangChinese{"zh-TW", "5PK/Prefabs/Play_5PK_Tw", 1};

// "POKER" in a script stands for the poker screen of the language it runs in.
std::string ForDeviceLanguage(std::string script, const DeviceLanguage& language) {
  for (std::size_t at; (at = script.find("POKER")) != std::string::npos;) {
    script.replace(at, 5, language.poker_screen);
  }
  return script;
}

std::string ChooseOnHelpsSettings(const DeviceLanguage& language) {
  std::string presses = "press MyBTN_Help\npress BTN_Settings\n";
  for (int i = 0; i < language.presses; ++i) presses += "press BTN_Language\n";
  return presses + "press BTN_SettingsClose\npress MyBTN_HelpClose\n";
}

struct SeenAfterLanguage {
  LangDump dump;
  LangShownTexts texts;
};

class LanguageOnMachineScreens : public test::ScriptSession {
 protected:
  // Plays script on a fresh game, the device speaking from's language: its last dump.
  SeenAfterLanguage Play(const std::string& script, const DeviceLanguage& from,
                         std::uint64_t seed) {
    std::filesystem::remove(folder_ / "settings.json");
    GameOptions options;
    options.seed = seed;
    options.language = from.tag;
    const std::vector<LangDump> dumps = Run(ForDeviceLanguage(script, from), options);
    return SeenAfterLanguage{dumps.empty() ? LangDump{} : dumps.back(), Shown()};
  }

  // More lines on the game already running.
  SeenAfterLanguage Continue(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(RunScriptLines(*app_, in, out, err), 0) << script << ": " << err.str();
    std::istringstream lines(out.str());
    std::string last;
    for (std::string line; std::getline(lines, line);) last = line;
    return SeenAfterLanguage{LangDump::parse(last), Shown()};
  }

  LangShownTexts Shown() const {
    LangShownTexts texts;
    if (const GameObject* screen = app_->GetScene().CurrentScreen()) {
      CollectLangShownTexts(*screen, texts);
    }
    return texts;
  }

  // The switched game against a fresh one in the new language at the same point: the same
  // texts, and the same round, screen and sounds (the device's language and the stored
  // choice aside).
  static void ExpectAsFresh(SeenAfterLanguage switched, SeenAfterLanguage fresh,
                            const std::string& what) {
    EXPECT_EQ(switched.texts.size(), fresh.texts.size()) << what;
    for (std::size_t i = 0; i < std::min(switched.texts.size(), fresh.texts.size()); ++i) {
      EXPECT_EQ(switched.texts[i], fresh.texts[i]) << what;
    }
    for (LangDump* dump : {&switched.dump, &fresh.dump}) {
      dump->erase("store");
      (*dump)["app"].erase("language");  // the device's
    }
    EXPECT_TRUE(switched.dump == fresh.dump)
        << what << ": " << LangDump::diff(fresh.dump, switched.dump).dump();
  }
};

// The screen as the next frame draws it: the texts a screen's parts write each frame (the
// win's banner, the round's word) are written in the new language by then.
constexpr const char* kLangLook = "frames 1\ndump\n";

struct LanguageSwitchCase {
  const char* what;
  std::uint64_t seed;
  const char* script;  // up to the point of the change
  DeviceLanguage from;
  DeviceLanguage to;
  const char* then = kLangLook;  // after it, up to the look
};

// Leaving Little Mary: the visit's summary.
constexpr const char* kLangMaryLeaves =
    "press MyBTN_QuitGame\npress MyBTN_GO\nuntil flows.Cs_PlayMaLi_UI PA_WaitShowAds 1\ndump\n";

constexpr const char* kLangPokerHolds =
    "open POKER\nuntil flows.Play5PK PA_Bet 1\npress Fun_Btn_BetAdd\npress Fun_Btn_DEAL\n"
    "until flows.Play5PK PA_SltHold 2\npress Fun_Btn_Hold01\npress Fun_Btn_Hold03\n"
    "press Fun_Btn_Hint\nframes 2\n";
// Seed 3: three hands win 20 with a pair of 10s in hand 0.
constexpr const char* kLangPokerWin =
    "open POKER\nuntil flows.Play5PK PA_Bet 1\npress Fun_Btn_BetAdd\npress Fun_Btn_BetAdd\n"
    "press Fun_Btn_CardAdd01\npress Fun_Btn_CardAdd03\npress Fun_Btn_DEAL\n"
    "until flows.Play5PK PA_SltHold 2\npress Fun_Btn_CHANGE_DEAL\n"
    "until flows.Play5PK PA_WaitShowWin 5\n";
constexpr const char* kLangOpenDoubleUp =
    "press Fun_Btn_Compare\nuntil flows.Cs_ComPareUI PA_SltCompare 3\n";
// A bet on big wins the level at seed 3, small loses it.
constexpr const char* kLangDoubleUpWon =
    "press BTN_Cmpare05\npress BTN_DoCompare\nuntil flows.Cs_ComPareUI PA_ShowAdd 1\n";
constexpr const char* kLangDoubleUpLost =
    "press BTN_Cmpare06\npress BTN_DoCompare\nuntil flows.Cs_ComPareUI PA_ShowOver 1\n";
constexpr const char* kLangMaryStakes =
    "open Prefabs/PlayMaLi_UI\nuntil flows.Cs_PlayMaLi_UI PA_Play 1\npress MyBTN_Bet_0\n"
    "press MyBTN_Bet_0\npress MyBTN_Bet_3\npress MyBTN_Bet_7\nframes 2\n";

std::string JoinedLangScript(std::initializer_list<std::string> parts) {
  std::string joined;
  for (const std::string& part : parts) joined += part;
  return joined;
}

TEST_F(LanguageOnMachineScreens, AChoiceOnTheHelpReadsAsTheScreenOpenedFreshInIt) {
  const std::string won_back =
      JoinedLangScript({kLangPokerWin, kLangOpenDoubleUp, kLangDoubleUpWon,
                        "press BTN_Score\nuntil flows.Cs_ComPareUI PA_SltCompare 5\n"
                        "press Fun_BTN_Close\nframes 1\n"});
  const std::string lost_back =
      JoinedLangScript({kLangPokerWin, kLangOpenDoubleUp, kLangDoubleUpLost,
                        "press Fun_BTN_Close\nuntil flows.Play5PK PA_WaitNext 5\n"});
  const std::string mary_run = std::string(kLangMaryStakes) + "press MyBTN_Start\nframes 40\n";
  const std::string mary_win = std::string(kLangMaryStakes) +
                               "press MyBTN_Start\nuntil flows.Cs_PlayMaLi_UI PA_Compare 30\n";
  const LanguageSwitchCase cases[] = {
      {"poker: holds chosen, the hint shown", 1, kLangPokerHolds, kLangEnglish, kLangChinese},
      {"poker: holds chosen, the hint shown", 1, kLangPokerHolds, kLangChinese, kLangEnglish},
      {"poker: a win on show", 3, kLangPokerWin, kLangChinese, kLangEnglish},
      {"poker: the double-up's win brought back", 3, won_back.c_str(), kLangEnglish, kLangChinese},
      {"poker: the double-up lost", 3, lost_back.c_str(), kLangChinese, kLangEnglish},
      {"Little Mary: stakes set", 1, kLangMaryStakes, kLangEnglish, kLangChinese},
      {"Little Mary: mid-run", 1, mary_run.c_str(), kLangChinese, kLangEnglish},
      {"Little Mary: a win to take or gamble", 2, mary_win.c_str(), kLangEnglish, kLangChinese},
      {"Little Mary: left after the change", 1, kLangMaryStakes, kLangChinese, kLangEnglish,
       kLangMaryLeaves},
  };
  for (const LanguageSwitchCase& c : cases) {
    const SeenAfterLanguage switched =
        Play(std::string(c.script) + ChooseOnHelpsSettings(c.to) + c.then, c.from, c.seed);
    ASSERT_EQ(GsData::Get().LanguageMode, c.to.tag == kLangChinese.tag ? 0 : 1) << c.what;
    const SeenAfterLanguage fresh = Play(std::string(c.script) + c.then, c.to, c.seed);
    ExpectAsFresh(switched, fresh, std::string(c.what) + " in " + c.to.tag);
  }
}

// The double-up covers the help while it is open; a language changed by other means (the
// store's choice put into effect) reaches it at the next frame.
TEST_F(LanguageOnMachineScreens, AnOpenDoubleUpFollowsAChangeAtTheNextFrame) {
  const std::string won_level =
      JoinedLangScript({kLangPokerWin, kLangOpenDoubleUp, kLangDoubleUpWon});
  Play(won_level, kLangEnglish, 3);
  PlayerSettings settings = PlayerSettings::Load();
  settings.language = LanguageChoice::Chinese;
  settings.Save();
  ApplyTextLanguage();
  const SeenAfterLanguage switched = Continue(kLangLook);
  const SeenAfterLanguage fresh = Play(won_level + kLangLook, kLangChinese, 3);
  ExpectAsFresh(switched, fresh, "the double-up after a won level");
}

}  // namespace
}  // namespace pa
