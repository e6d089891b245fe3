// Every text of every screen, dialog, panel and advert, in both languages and at a phone's
// size, a small window, two landscape ones (where the machines' tables show beside the game)
// and a phone's shape held both ways, drawn as the window draws it: each line of each text
// (wrapped or not) stays in its box, no text runs into another or lies under a picture drawn
// over it (a poker hand's label under another hand's cards, the win under the flying coins
// once their flight is over), a bet caption stays on one line, no diagnostic line shows, and
// every number of four digits or more is drawn in groups of three, as the poker screen
// writes its credits. On a small phone held upright no text is drawn under 11 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "sdl/draw_log.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl/screenshot.h"
#include "sdl_test_support.h"
#include "shell/language_rule.h"
#include "support/sample_rounds.h"

namespace pa {
namespace {

// The loading screen's adverts answered, the lobby open with its banner.
constexpr const char* kToLobby =
    "frames 2\nad primary init\nad secondary init\nframes 1\n"
    "ad secondary loaded interstitial\nad secondary loaded rewarded\n"
    "ad primary loaded rewarded\nad primary loaded interstitial\n"
    "until loading.Pa ad_03 10\nad secondary completed interstitial\n"
    "until screen MyGameLobby 1\nframes 1\nad primary loaded banner\nframes 2\n";
constexpr const char* kPokerBet = "until flows.Play5PK PA_Bet 1\n";
// Five hands dealt and drawn at 20 a hand.
constexpr const char* kPokerRound =
    "until flows.Play5PK PA_Bet 1\npress Fun_Btn_BetAdd\npress Fun_Btn_BetAdd\n"
    "press Fun_Btn_CardAdd01\npress Fun_Btn_CardAdd02\npress Fun_Btn_CardAdd03\n"
    "press Fun_Btn_CardAdd04\npress Fun_Btn_DEAL\nuntil flows.Play5PK PA_SltHold 2\n"
    "press Fun_Btn_CHANGE_DEAL\nframes 90\n";
// Five hands dealt at 20 a hand (seed 2: hand 0 is dealt two pairs; four hands win
// after the draw. Seed 3: every hand loses).
constexpr const char* kPokerFiveDealt =
    "until flows.Play5PK PA_Bet 1\npress Fun_Btn_BetAdd\npress Fun_Btn_BetAdd\n"
    "press Fun_Btn_CardAdd01\npress Fun_Btn_CardAdd02\npress Fun_Btn_CardAdd03\n"
    "press Fun_Btn_CardAdd04\npress Fun_Btn_DEAL\nuntil flows.Play5PK PA_SltHold 2\n";
constexpr const char* kPokerDraw = "press Fun_Btn_CHANGE_DEAL\n";
// A win staked in the compare game, big chosen (the default seed wins it).
constexpr const char* kCompareChosen =
    "until flows.Play5PK PA_Bet 1\npress Fun_Btn_BetAdd\npress Fun_Btn_BetAdd\n"
    "press Fun_Btn_CardAdd01\npress Fun_Btn_CardAdd03\npress Fun_Btn_DEAL\n"
    "until flows.Play5PK PA_SltHold 2\npress Fun_Btn_CHANGE_DEAL\n"
    "until flows.Play5PK PA_WaitShowWin 5\npress Fun_Btn_Compare\n"
    "until flows.Cs_ComPareUI PA_SltCompare 3\npress BTN_Cmpare05\n";
constexpr const char* kHistory = "press BTN_Stats\nframes 2\npress BTN_StatsHistory\nframes 2\n";
constexpr const char* kHelpPages =
    "press MyBTN_Help\nframes 1\npress MyBTN_HelpNext\nframes 1\npress MyBTN_HelpNext\nframes 1\n";

struct Screen {
  const char* name;
  std::string script;
  std::uint64_t seed = GameOptions::kDefaultSeed;
  bool kept_rounds = false;  // the machines' longest rounds kept before the script runs
};

// Each machine's longest round kept as the newest, after a plain one.
void KeepSampleRounds() {
  RecordPokerRound(test::OneHandPokerRound());
  RecordPokerRound(test::LongestPokerRound());
  RecordMaLiRound(test::PlainMaLiRound());
  RecordMaLiRound(test::LongestMaLiRound());
}

std::vector<Screen> Screens() {
  const std::string lobby = kToLobby;
  const std::string mary = test::kOpenLittleMary;
  std::vector<Screen> screens = {
      {"loading", "frames 20\n"},
      {"lobby", lobby},
      {"secondary rewarded advert", lobby + "press BTN_AdsCoins\nframes 1\n"},
      {"reward dialog", lobby + "press BTN_AdsCoins\nad secondary completed rewarded\nframes 2\n"},
      {"primary rewarded advert", lobby + "press BTN_AdsCoins\nad secondary completed rewarded\n"
                                          "frames 1\npress MyBTN_OK\npress BTN_AdsCoins\n"
                                          "frames 1\nad primary opened rewarded\nframes 1\n"},
      {"statistics", lobby + "press BTN_Stats\nframes 2\n"},
      {"statistics reset", lobby + "press BTN_Stats\nframes 2\npress BTN_StatsReset\nframes 2\n"},
      {"history without rounds", lobby + kHistory},
      {"history", lobby + kHistory, GameOptions::kDefaultSeed, true},
      {"history, the rest of a round", lobby + kHistory + "press BTN_HistoryOlder\nframes 1\n",
       GameOptions::kDefaultSeed, true},
      {"history of poker", lobby + kHistory + "press BTN_HistoryMachine\nframes 1\n",
       GameOptions::kDefaultSeed, true},
      {"history of poker, the rest of a round",
       lobby + kHistory + "press BTN_HistoryMachine\npress BTN_HistoryOlder\nframes 1\n",
       GameOptions::kDefaultSeed, true},
      {"little mary", mary},
      {"little mary auto", mary + "press MyBTN_AutoPlay\nframes 40\n"},
      {"little mary win",
       mary + "press MyBTN_BetAll\npress MyBTN_Start\n"
              "until flows.Cs_PlayMaLi_UI PA_Compare 20\n",
       1},
      {"little mary quit dialog", mary + "press MyBTN_QuitGame\nframes 2\n"},
      {"little mary round over", mary + "press MyBTN_QuitGame\npress MyBTN_GO\nframes 10\n"},
      {"little mary help", mary + kHelpPages},
      {"settings", lobby + "press BTN_Settings\npress BTN_Speed\npress BTN_Speed\nframes 1\n"},
      {"little mary settings", mary + "press MyBTN_Help\npress BTN_Settings\nframes 1\n"},
  };
  for (const std::string template_path : {"5PK/Prefabs/Play_5PK_En", "5PK/Prefabs/Play_5PK_Tw"}) {
    const std::string open = "open " + template_path + "\n";
    screens.push_back({"poker", open + kPokerBet});
    screens.push_back({"poker round", open + kPokerRound});
    screens.push_back({"poker help", open + kPokerBet + kHelpPages});
    screens.push_back(
        {"poker settings", open + kPokerBet + "press MyBTN_Help\npress BTN_Settings\nframes 1\n"});
    screens.push_back({"compare game", open + kPokerBet +
                                           "press Fun_Btn_BetAdd\npress Fun_Btn_BetAdd\n"
                                           "press Fun_Btn_CardAdd01\npress Fun_Btn_CardAdd03\n"
                                           "press Fun_Btn_DEAL\nuntil flows.Play5PK PA_SltHold 2\n"
                                           "press Fun_Btn_CHANGE_DEAL\n"
                                           "until flows.Play5PK PA_WaitShowWin 5\n"
                                           "press Fun_Btn_Compare\n"
                                           "until flows.Cs_ComPareUI PA_SltCompare 3\n"});
    // Every hand's label beside the others' cards, once the coins have flown.
    const std::string won =
        open + kPokerFiveDealt + kPokerDraw + "until flows.Play5PK PA_WaitShowWin 8\nwait 1.2\n";
    const std::string lost =
        open + kPokerFiveDealt + kPokerDraw + "until flows.Play5PK PA_WaitNext02 8\n";
    screens.push_back({"poker five hands dealt", open + kPokerFiveDealt, 2});
    screens.push_back({"poker five hands won", won, 2});
    screens.push_back({"poker round lost", lost, 3});
    screens.push_back(
        {"poker next round's bet", lost + "press Fun_Btn_OK\nuntil flows.Play5PK PA_Bet 2\n", 3});
    screens.push_back({"compare bet chosen", open + kCompareChosen});
    screens.push_back({"compare level won", open + kCompareChosen +
                                                "press BTN_DoCompare\n"
                                                "until flows.Cs_ComPareUI PA_ShowAdd 1\n"});
  }
  return screens;
}

struct WindowSize {
  int width;
  int height;
};
// The design size, a small window, two landscape ones, and four phones held both ways
// (upright, the screens spread over a taller view).
constexpr WindowSize kSizes[] = {{480, 854}, {240, 427}, {1280, 720}, {854, 480},
                                 {390, 844}, {844, 390}, {320, 568},  {568, 320},
                                 {360, 740}, {740, 360}, {412, 915},  {915, 412}};
// On a phone of this size (one window pixel a CSS pixel) every text is drawn this tall at
// least.
constexpr WindowSize kSmallPhone{360, 740};
constexpr int kSmallestPhoneText = 11;

// Captions that must read on one line wherever they are drawn.
constexpr const char* kOneLineTexts[] = {"BIG x3", "SMALL x3", "大 x3", "小 x3"};

bool Overlap(const SDL_FRect& a, const SDL_FRect& b, float slack) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x + a.w - slack > b.x &&
         b.x + b.w - slack > a.x && a.y + a.h - slack > b.y && b.y + b.h - slack > a.y;
}

bool Inside(const SDL_FRect& ink, const SDL_FRect& box, float slack) {
  return ink.x >= box.x - slack && ink.y >= box.y - slack &&
         ink.x + ink.w <= box.x + box.w + slack && ink.y + ink.h <= box.y + box.h + slack;
}

float Area(const SDL_FRect& r) { return r.w * r.h; }

// A panel drawn later over the whole of a text (a dialog, the compare game over the poker
// screen) hides it: the text is out of view.
bool Hidden(const DrawLog::Text& text, const DrawLog& log) {
  return std::any_of(log.pictures.begin(), log.pictures.end(), [&](const DrawLog::Picture& p) {
    return p.order > text.order && Inside(text.ink, p.rect, 0) &&
           Area(p.rect) >= 4 * Area(text.box);
  });
}

// The ink of each line of a text (a wrapped text's lines, not the rect round all of them).
std::vector<SDL_FRect> LinesOf(const DrawLog::Text& text) {
  std::vector<SDL_FRect> lines;
  for (const SDL_FRect& line : text.lines) {
    if (line.w > 0 && line.h > 0) lines.push_back(line);
  }
  return lines;
}

bool AnyOverlap(const std::vector<SDL_FRect>& a, const std::vector<SDL_FRect>& b, float slack) {
  return std::any_of(a.begin(), a.end(), [&](const SDL_FRect& x) {
    return std::any_of(b.begin(), b.end(),
                       [&](const SDL_FRect& y) { return Overlap(x, y, slack); });
  });
}

// "1067" where every other screen reads "1,067"; a fraction's digits are no whole number.
bool UngroupedNumber(const std::string& text) {
  static const std::regex kUngrouped("(^|[^0-9.,])[0-9]{4,}");
  return std::regex_search(text, kUngrouped);
}

// What a player would see wrong in one drawn frame: a line of text out of its box, two
// texts run together (or two lines of one), a picture drawn over part of a text or over a
// text of its own size, a text across a picture's edge, a long number not grouped.
std::vector<std::string> Faults(const DrawLog& log) {
  constexpr float kSlack = 1.5f;
  std::vector<const DrawLog::Text*> seen;
  for (const DrawLog::Text& t : log.texts) {
    if (t.ink.w > 0 && !Hidden(t, log)) seen.push_back(&t);
  }
  std::vector<std::string> faults;
  for (const DrawLog::Text* t : seen) {
    const std::vector<SDL_FRect> lines = LinesOf(*t);
    if (UngroupedNumber(t->text)) faults.push_back("\"" + t->text + "\" has a number ungrouped");
    if (t->text.starts_with("NowShowStep")) faults.push_back("a diagnostic line is drawn");
    for (const char* one_line : kOneLineTexts) {
      if (t->text == one_line && lines.size() != 1) faults.push_back(t->text + " breaks its line");
    }
    // The text's ground: the last picture beneath it that it lies wholly on.
    std::size_t ground = 0;
    for (const DrawLog::Picture& p : log.pictures) {
      if (p.order < t->order && Inside(t->ink, p.rect, kSlack)) ground = std::max(ground, p.order);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string line = " (line " + std::to_string(i + 1) + ")";
      if (!Inside(lines[i], t->box, kSlack))
        faults.push_back("\"" + t->text + "\" leaves its box" + line);
      for (std::size_t j = i + 1; j < lines.size(); ++j) {
        if (Overlap(lines[i], lines[j], kSlack))
          faults.push_back("\"" + t->text + "\" runs into itself" + line);
      }
    }
    for (const DrawLog::Text* other : seen) {
      if (other->order > t->order && AnyOverlap(lines, LinesOf(*other), kSlack)) {
        faults.push_back("\"" + t->text + "\" runs into \"" + other->text + "\"");
      }
    }
    for (const DrawLog::Picture& p : log.pictures) {
      if (!AnyOverlap(lines, {p.rect}, kSlack)) continue;
      if (p.order > t->order) faults.push_back("\"" + t->text + "\" lies under " + p.sheet);
      if (p.order > ground && p.order < t->order && !Inside(t->ink, p.rect, kSlack)) {
        faults.push_back("\"" + t->text + "\" runs over the edge of " + p.sheet);
      }
    }
  }
  return faults;
}

std::vector<std::string> TooSmall(const DrawLog& log) {
  std::vector<std::string> faults;
  for (const DrawLog::Text& t : log.texts) {
    if (t.ink.w > 0 && !Hidden(t, log) && t.pixels < kSmallestPhoneText) {
      faults.push_back("\"" + t.text + "\" is drawn " + std::to_string(t.pixels) + " px tall");
    }
  }
  return faults;
}

// A text drawn in more lines than it was written in.
bool Wrapped(const DrawLog::Text& text) {
  const auto written =
      static_cast<std::size_t>(std::count(text.text.begin(), text.text.end(), '\n')) + 1;
  return LinesOf(text).size() > written;
}

class TextFit : public test::SdlTest {
 protected:
  FontSet fonts_{std::make_unique<FontconfigFontSource>()};
};

TEST_F(TextFit, EveryTextOfEveryScreenFitsAndStaysClear) {
  std::size_t wrapped = 0;
  for (const char* language : {"en", "zh-TW"}) {
    for (const Screen& screen : Screens()) {
      GameOptions options;
      options.language = language;
      options.seed = screen.seed;
      options.open_start_screen = true;
      HeadlessApp app(options);
      ApplyTextLanguage();
      if (screen.kept_rounds) KeepSampleRounds();
      std::istringstream script(screen.script);
      std::ostringstream out;
      std::ostringstream err;
      ASSERT_EQ(RunScriptLines(app, script, out, err), 0)
          << screen.name << " (" << language << "): " << err.str();
      for (const WindowSize& size : kSizes) {
        OffscreenTarget target(size.width, size.height);
        ASSERT_TRUE(target.Ok());
        DrawLog log;
        DrawGameFrame(app.Core(), app.App().CameraState(), app.Clock().Elapsed(), fonts_, target,
                      &log);
        EXPECT_FALSE(log.texts.empty()) << screen.name;
        wrapped +=
            static_cast<std::size_t>(std::count_if(log.texts.begin(), log.texts.end(), Wrapped));
        std::vector<std::string> faults = Faults(log);
        if (size.width == kSmallPhone.width && size.height == kSmallPhone.height) {
          for (std::string& fault : TooSmall(log)) faults.push_back(std::move(fault));
        }
        for (const std::string& fault : faults) {
          ADD_FAILURE() << screen.name << " (" << language << ", " << size.width << "x"
                        << size.height << "): " << fault;
        }
      }
    }
  }
  EXPECT_GT(wrapped, 0u) << "no screen showed a wrapped text: the wrapped lines went unchecked";
}

}  // namespace
}  // namespace pa
