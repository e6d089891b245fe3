// The poker round is the whole of the round's state: in seeded sessions (the scripts that
// play the poker screen, and a longer session of a seeded player) the live round goes through JSON
// and back equal at every frame, and a session whose round is replaced by the decoded copy before
// every frame ends exactly as the same session left alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "poker/play_5pk.h"
#include "poker/poker_round_json.h"
#include "support/test_paths.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

// Runs first in every frame, before any screen: serialises the open poker screen's round,
// parses it back, checks it equals, and (when replacing) puts the decoded copy in its place.
class RoundThroughJson final : public Component {
 public:
  std::string_view TypeName() const override { return "RoundThroughJson"; }

  bool replace = false;
  int frames_seen = 0;  // frames with a poker screen open
  std::string fault;    // the first frame whose round did not come back

  void OnFrame() override {
    const GameObject* screen = GetScene().CurrentScreen();
    Play5PK* ui = screen != nullptr ? screen->GetComponent<Play5PK>() : nullptr;
    if (ui == nullptr) return;
    ++frames_seen;
    const std::string text = ToJson(ui->Round).dump();
    const PokerRoundOrError back = PokerRoundFromJson(nlohmann::ordered_json::parse(text));
    if (fault.empty() && (back.error || !(back.round == ui->Round))) {
      fault = "frame " + std::to_string(GetScene().FrameCount()) + ": " +
              back.error.value_or("came back different") + " from " + text;
    }
    if (replace && !back.error) ui->Round = back.round;
  }
};

// Plays the poker screen through the driver's lines, choosing with a seeded generator; each
// step waits for the flow it needs, and false says a step did not come.
class SeededPokerPlayer {
 public:
  SeededPokerPlayer(HeadlessApp& app, unsigned seed) : app_(app), choices_(seed) {}

  int compare_games = 0;

  bool Line(const std::string& line) { return !RunScriptLine(context_, line).has_value(); }

  bool Round(bool first) {
    if (!Until("Play5PK", {"PA_Bet"}, 10)) return false;
    if (first) {
      Line("press Fun_Btn_BetAdd");
      for (int h = 1; h <= 4; ++h) {
        if (Chance()) Line("press Fun_Btn_CardAdd0" + std::to_string(h));
      }
    }
    if (!Line("press Fun_Btn_DEAL") || !Until("Play5PK", {"PA_SltHold"}, 5)) return false;
    for (int p = 1; p <= 5; ++p) {
      if (Chance()) Line("press Fun_Btn_Hold0" + std::to_string(p));
    }
    if (!Line("press Fun_Btn_CHANGE_DEAL")) return false;
    if (!Until("Play5PK", {"PA_WaitShowWin", "PA_WaitNext02"}, 10)) return false;
    if (Flow("Play5PK") == "PA_WaitShowWin" &&
        !(Chance() ? Line("press Fun_Btn_SCORE") : Compare()))
      return false;
    return Until("Play5PK", {"PA_WaitNext02"}, 30) && Line("press Fun_Btn_OK");
  }

 private:
  bool Chance() { return choices_() % 2 == 0; }

  // Guesses level after level until one is lost or all are won, then closes the game.
  bool Compare() {
    ++compare_games;
    if (!Line("press Fun_Btn_Compare")) return false;
    while (Until("Cs_ComPareUI", {"PA_SltCompare", "PA_ShowOver"}, 8) &&
           Flow("Cs_ComPareUI") == "PA_SltCompare") {
      Line("press BTN_Cmpare0" + std::to_string(1 + choices_() % 8));
      if (!Line("press BTN_DoCompare")) return false;
      if (!Until("Cs_ComPareUI", {"PA_ShowAdd", "PA_ShowOver"}, 5)) return false;
      if (Flow("Cs_ComPareUI") == "PA_ShowAdd" && !Line("press BTN_Score")) return false;
    }
    if (Flow("Cs_ComPareUI") != "PA_ShowOver") return false;
    Line("press MyBTN_OK");  // the bonus dialog, after five won levels
    return Line("press Fun_BTN_Close");
  }

  std::string Flow(const char* machine) {
    const nlohmann::ordered_json flows = app_.Dump("flows");
    const auto& section = flows.contains("flows") ? flows["flows"] : flows;
    return section.contains(machine) ? section[machine].get<std::string>() : "";
  }

  bool Until(const char* machine, std::initializer_list<std::string_view> states, double seconds) {
    for (std::int64_t i = 0; i <= app_.FramesFor(seconds); ++i) {
      const std::string now = Flow(machine);
      for (const std::string_view state : states) {
        if (now == state) return true;
      }
      app_.StepFrame();
    }
    return false;
  }

  HeadlessApp& app_;
  std::mt19937 choices_;
  std::ostringstream out_;
  ScriptContext context_{app_, out_};
};

struct SessionEnd {
  std::string dumps;
  int frames_seen = 0;
  std::string fault;
};

class PokerRoundSession : public ::testing::Test {
 protected:
  ~PokerRoundSession() override { fs::remove_all(folder_); }

  GameOptions Options(std::uint64_t seed, const char* language) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    GameOptions options;
    options.settings_file = folder_ / "settings.json";
    options.seed = seed;
    options.language = language;
    options.open_start_screen = true;
    return options;
  }

  static RoundThroughJson& Watch(HeadlessApp& app, bool replace) {
    GameObject* object = app.GetScene().CreateObject("RoundThroughJson");
    auto* watch = object->AddComponent<RoundThroughJson>();
    watch->replace = replace;
    return *watch;
  }

  SessionEnd Script(const std::string& name, std::uint64_t seed, const char* language,
                    bool replace) {
    HeadlessApp app(Options(seed, language));
    const RoundThroughJson& watch = Watch(app, replace);
    std::ifstream script(test::ScriptPath(name));
    std::ostringstream out, err;
    EXPECT_EQ(RunScriptLines(app, script, out, err), 0) << name << ": " << err.str();
    return {out.str(), watch.frames_seen, watch.fault};
  }

  // Rounds of the poker screen played by a seeded player: bets and hands in play, random
  // holds, and each win taken or staked in the compare game on random guesses.
  SessionEnd Played(int rounds, bool replace) {
    HeadlessApp app(Options(5, "en"));
    const RoundThroughJson& watch = Watch(app, replace);
    SeededPokerPlayer player(app, 17);
    EXPECT_TRUE(player.Line("until screen MyGameLobby 40"));
    EXPECT_TRUE(player.Line("open 5PK/Prefabs/Play_5PK_En"));
    for (int r = 0; r < rounds; ++r) EXPECT_TRUE(player.Round(r == 0)) << "round " << r;
    EXPECT_GT(player.compare_games, 0) << "no win was staked";
    return {app.Dump().dump(), watch.frames_seen, watch.fault};
  }

  static void ExpectSame(const SessionEnd& left_alone, const SessionEnd& replaced,
                         const std::string& what) {
    EXPECT_EQ(left_alone.fault, "") << what;
    EXPECT_EQ(replaced.fault, "") << what;
    EXPECT_GT(left_alone.frames_seen, 100) << what << ": the poker screen was hardly open";
    EXPECT_EQ(replaced.frames_seen, left_alone.frames_seen) << what;
    EXPECT_EQ(replaced.dumps, left_alone.dumps) << what;
  }

  const fs::path folder_ =
      fs::temp_directory_path() / ("pa-round-json-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(PokerRoundSession, ThePokerScriptsRoundTripAtEveryFrame) {
  struct Run {
    const char* script;
    std::uint64_t seed;  // one the script plays through on
    const char* language;
  };
  const Run runs[] = {
      {"poker_round.script", 7, "en"},          {"poker_round.script", 20260101, "zh-TW"},
      {"poker_compare.script", 7, "zh-TW"},     {"poker_compare.script", 20260101, "en"},
      {"compare_five_levels.script", 2, "en"},  {"compare_lose.script", 2, "zh-TW"},
      {"statistics_rounds.script", 7, "zh-TW"}, {"whole_session.script", 2, "en"},
  };
  for (const Run& run : runs) {
    const std::string what = std::string(run.script) + " seed " + std::to_string(run.seed);
    ExpectSame(Script(run.script, run.seed, run.language, false),
               Script(run.script, run.seed, run.language, true), what);
  }
}

TEST_F(PokerRoundSession, ALongSeededSessionRoundTripsAtEveryFrame) {
  ExpectSame(Played(20, false), Played(20, true), "seeded player");
}

}  // namespace
}  // namespace pa
