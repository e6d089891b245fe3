// The poker round is the whole of the round's state: in seeded sessions (the scripts that
// play the poker screen, and a long random session) the live round goes through JSON and
// back equal at every frame, and a session whose round is replaced by the decoded copy
// before every frame ends exactly as the same session left alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "headless/soak_session.h"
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
  int rounds_seen = 0;  // frames with a poker screen open
  std::string fault;    // the first frame whose round did not come back

  void OnFrame() override {
    const GameObject* screen = GetScene().CurrentScreen();
    Play5PK* ui = screen != nullptr ? screen->GetComponent<Play5PK>() : nullptr;
    if (ui == nullptr) return;
    ++rounds_seen;
    const std::string text = ToJson(ui->Round).dump();
    const PokerRoundOrError back = PokerRoundFromJson(nlohmann::ordered_json::parse(text));
    if (fault.empty() && (back.error || !(back.round == ui->Round))) {
      fault = "frame " + std::to_string(GetScene().FrameCount()) + ": " +
              back.error.value_or("came back different") + " from " + text;
    }
    if (replace && !back.error) ui->Round = back.round;
  }
};

struct SessionEnd {
  std::string dumps;
  int rounds_seen = 0;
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
    return {out.str(), watch.rounds_seen, watch.fault};
  }

  SessionEnd Soak(bool replace) {
    HeadlessApp app(Options(11, "en"));
    const RoundThroughJson& watch = Watch(app, replace);
    std::ostringstream replay;
    const SoakReport report = RunSoak(app, {30000, 5}, replay);
    EXPECT_FALSE(report.finding) << *report.finding;
    return {replay.str() + app.Dump().dump(), watch.rounds_seen, watch.fault};
  }

  static void ExpectSame(const SessionEnd& left_alone, const SessionEnd& replaced,
                         const std::string& what) {
    EXPECT_EQ(left_alone.fault, "") << what;
    EXPECT_EQ(replaced.fault, "") << what;
    EXPECT_GT(left_alone.rounds_seen, 100) << what << ": the poker screen was hardly open";
    EXPECT_EQ(replaced.rounds_seen, left_alone.rounds_seen) << what;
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

TEST_F(PokerRoundSession, ALongRandomSessionRoundTripsAtEveryFrame) {
  ExpectSame(Soak(false), Soak(true), "soak");
}

}  // namespace
}  // namespace pa
