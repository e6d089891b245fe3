// Two games in one process: each core keeps its own records (balance, counters, flows,
// mailboxes, registries), so two seeded sessions played in turn, a script line of each at a
// time, print exactly the dumps each prints when it runs alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "support/test_paths.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

struct Session {
  const char* script;
  std::uint64_t seed;
};

std::vector<std::string> ScriptLines(const char* name) {
  std::ifstream in(test::ScriptPath(name));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TwoGames : public ::testing::Test {
 protected:
  TwoGames() { fs::create_directories(folder_); }
  ~TwoGames() override { fs::remove_all(folder_); }

  // As "pocket-arcade script" starts, on a fresh data folder of its own for each game.
  GameOptions OptionsFor(const Session& session) {
    GameOptions options;
    options.seed = session.seed;
    options.open_start_screen = true;
    options.settings_file = folder_ / std::to_string(games_++) / "settings.json";
    fs::create_directories(options.settings_file.parent_path());
    return options;
  }

  // What the session prints when its game is the only one.
  std::string Alone(const Session& session) {
    HeadlessApp app(OptionsFor(session));
    std::ifstream in(test::ScriptPath(session.script));
    std::ostringstream out, err;
    EXPECT_EQ(RunScriptLines(app, in, out, err), 0) << session.script << ": " << err.str();
    return out.str();
  }

  // What each session prints when both games live at once and take a line in turn.
  std::array<std::string, 2> InTurn(const Session& first, const Session& second) {
    HeadlessApp app_a(OptionsFor(first));
    HeadlessApp app_b(OptionsFor(second));
    std::ostringstream out_a, out_b;
    ScriptContext a{app_a, out_a}, b{app_b, out_b};
    const std::vector<std::string> lines_a = ScriptLines(first.script);
    const std::vector<std::string> lines_b = ScriptLines(second.script);
    for (std::size_t i = 0; i < std::max(lines_a.size(), lines_b.size()); ++i) {
      if (i < lines_a.size()) {
        const CommandResult error = RunScriptLine(a, lines_a[i]);
        EXPECT_FALSE(error) << first.script << " line " << i + 1 << ": " << *error;
      }
      if (i < lines_b.size()) {
        const CommandResult error = RunScriptLine(b, lines_b[i]);
        EXPECT_FALSE(error) << second.script << " line " << i + 1 << ": " << *error;
      }
    }
    return {out_a.str(), out_b.str()};
  }

  const fs::path folder_ =
      fs::temp_directory_path() / ("pa-two-games-" + std::to_string(::getpid()));
  int games_ = 0;
};

TEST_F(TwoGames, SessionsPlayedInTurnPrintWhatEachPrintsAlone) {
  struct Case {
    Session first;
    Session second;
  };
  const Case cases[] = {
      {{"poker_round.script", 7}, {"little_mary_round.script", 2}},
      {{"compare_five_levels.script", 2}, {"statistics_rounds.script", 2}},
      {{"whole_session.script", 2}, {"whole_session.script", 2}},
  };
  for (const Case& c : cases) {
    const std::string alone_first = Alone(c.first);
    const std::string alone_second = Alone(c.second);
    ASSERT_FALSE(alone_first.empty()) << c.first.script;
    const auto [first, second] = InTurn(c.first, c.second);
    EXPECT_EQ(first, alone_first) << c.first.script << " beside " << c.second.script;
    EXPECT_EQ(second, alone_second) << c.second.script << " beside " << c.first.script;
  }
}

}  // namespace
}  // namespace pa
