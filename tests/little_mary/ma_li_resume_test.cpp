// A Little Mary round cut off by a kill (the app destroyed without leaving) is taken up by the
// next game on the same data folder, reached through the lobby: the stake stays taken, the
// drawn result is the one that comes back, and the round ends with the balance of the
// uninterrupted round of the same seed, its win counted in once. A kept round that cannot be
// taken up is settled as leaving settles it, logged and set aside.
#include <string>
#include <vector>

#include "support/script_session.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kResumeOpen = R"(open Prefabs/PlayMaLi_UI
until flows.Cs_PlayMaLi_UI PA_Play 1
press MyBTN_BetAll
)";
// A new game as the player reaches the machine: through the lobby, which reads the stored
// balance.
constexpr const char* kResumeReopen = R"(open Prefabs/MyGameLobby
frames 1
open Prefabs/PlayMaLi_UI
frames 1
dump
)";
constexpr const char* kResumeWinOnShow =
    "press MyBTN_Start\nuntil flows.Cs_PlayMaLi_UI PA_Compare 30\n";
constexpr const char* kResumeTake = R"(until flows.Cs_PlayMaLi_UI PA_Compare 30
press MyBTN_WinScore
until flows.Cs_PlayMaLi_UI PA_Play 30
dump
)";

// Where a seeded round is killed, and how the round goes on to its end from there. Once the
// lamps have stopped, the balance stored at the kill is already the one the round ends with.
struct KillPoint {
  const char* name;
  int seed;
  const char* to_the_kill;
  const char* kept_flow;
  const char* to_the_end;
  bool lamps_stopped;
};

// Seed 1 stops on a win of 198 and wins a guess of big; seed 15 stops on the big bar with
// five send lights; seed 24 sends one light and loses a guess of big; seed 40 stops on a
// once-more lamp that keeps the stakes on symbols 1 to 4 for a free run.
const KillPoint kKillPoints[] = {
    {"after the stake", 1, "press MyBTN_Start\ndump\n", "PA_RunLight", kResumeTake, false},
    {"mid-run", 1, "press MyBTN_Start\nframes 90\ndump\n", "PA_RunLight", kResumeTake, false},
    {"a once-more run", 40,
     "press MyBTN_Start\nuntil flows.Cs_PlayMaLi_UI GoOnceMore 30\n"
     "until flows.Cs_PlayMaLi_UI PA_RunLight 5\nframes 30\ndump\n",
     "PA_RunLight", kResumeTake, false},
    {"win on show", 1, "press MyBTN_Start\nuntil flows.Cs_PlayMaLi_UI PA_Compare 30\ndump\n",
     "PA_Compare", kResumeTake, true},
    {"second send light", 15,
     "press MyBTN_Start\nuntil flows.Cs_PlayMaLi_UI PA_SendMode01 30\n"
     "until flows.Cs_PlayMaLi_UI PA_SendMode 5\nuntil flows.Cs_PlayMaLi_UI PA_SendMode01 5\n"
     "dump\n",
     "PA_SendMode01", kResumeTake, true},
    {"counting in", 1,
     "press MyBTN_Start\nuntil flows.Cs_PlayMaLi_UI PA_Compare 30\npress MyBTN_WinScore\n"
     "frames 5\ndump\n",
     "Add_WinScore", "until flows.Cs_PlayMaLi_UI PA_Play 30\ndump\n", true},
    {"a guess won", 1,
     "press MyBTN_Start\nuntil flows.Cs_PlayMaLi_UI PA_Compare 30\npress MyBTN_Big\n"
     "frames 10\ndump\n",
     "PA_Compare_1", kResumeTake, true},
    {"a guess lost", 24,
     "press MyBTN_Start\nuntil flows.Cs_PlayMaLi_UI PA_Compare 30\npress MyBTN_Big\n"
     "frames 100\ndump\n",
     "PA_Compare_1", "until flows.Cs_PlayMaLi_UI PA_Play 30\ndump\n", true},
};

class MaLiResume : public test::ScriptSession {
 protected:
  std::vector<Json> Fresh(const std::string& script, int seed) {
    app_.reset();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    return Run(script, Seeded(seed));
  }
  static GameOptions Seeded(int seed) {
    GameOptions options;
    options.seed = static_cast<std::uint64_t>(seed);
    return options;
  }
  static std::int64_t Coins(const Json& dump) { return dump["credits"]["MaLiData01"]["MyCoins"]; }
  static Json Kept(const Json& dump) {
    return Json::parse(dump["store"]["Round_MaLi"].get<std::string>());
  }
};

TEST_F(MaLiResume, ARoundKilledAnywhereEndsAsTheUninterruptedRoundEnds) {
  for (const KillPoint& point : kKillPoints) {
    SCOPED_TRACE(point.name);
    const std::string to_the_kill = std::string(kResumeOpen) + point.to_the_kill;
    const Json whole = Fresh(to_the_kill + point.to_the_end, point.seed).back();
    ASSERT_FALSE(whole["store"].contains("Round_MaLi"));

    const Json killed = Fresh(to_the_kill, point.seed).back();
    ASSERT_TRUE(killed["store"].contains("Round_MaLi"));
    EXPECT_EQ(Kept(killed)["flow"], point.kept_flow);
    EXPECT_EQ(
        killed["store"]["DuVi01_Credit"],
        point.lamps_stopped ? whole["store"]["DuVi01_Credit"].get<std::int64_t>() : Coins(killed))
        << "stored as leaving settles it";

    const std::vector<Json> resumed = Run(std::string(kResumeReopen) + point.to_the_end);
    ASSERT_EQ(resumed.size(), 2u);
    for (const char* field :
         {"MyBetCoin", "R_LightNum", "R_LightNum5", "SendLight_N", "R_WinScore"}) {
      EXPECT_EQ(resumed[0]["little_mary"][field], killed["little_mary"][field]) << field;
    }
    EXPECT_EQ(Coins(resumed[1]), Coins(whole)) << "the win counted in once";
    EXPECT_EQ(resumed[1]["store"]["DuVi01_Credit"], whole["store"]["DuVi01_Credit"]);
    EXPECT_FALSE(resumed[1]["store"].contains("Round_MaLi")) << "settled, the round goes";
  }
}

TEST_F(MaLiResume, ARoundThatCannotBeTakenUpIsSettledAndSetAside) {
  const Json kept = Kept(Fresh(std::string(kResumeOpen) + kResumeWinOnShow + "dump\n", 1).at(0));
  ASSERT_EQ(kept["flow"], "PA_Compare");
  const auto changed = [&](const char* field, const Json& value, const char* in_round = nullptr) {
    Json text = kept;
    (in_round != nullptr ? text["round"][in_round] : text[field]) = value;
    return text.dump();
  };
  const struct {
    std::string text;
    int credits;
  } kBad[] = {
      {"{\"version\":1,", 500},
      {changed("version", 0), 500},                                 // another version
      {changed("flow", "PA_Play"), 500},                            // fixes no outcome
      {changed("record", nullptr), 500},                            // nothing to recall
      {changed("round", 30, "R_LightNum"), 500},                    // no lamp
      {changed("round", 5000, "R_WinScore"), 500},                  // not what the lamps pay
      {changed("round", 500, "TotalWinScore"), 500},                // no doubling of 198
      {changed("round", Json::array({1, 2}), "SendLight_N"), 500},  // lamp 8 sends none
      {kept.dump(), 100},                                           // a win above the credits
  };
  for (const auto& [text, credits] : kBad) {
    SCOPED_TRACE(text);
    app_.reset();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Store(Json{{"DuVi01_Credit", credits}, {"Round_MaLi", text}}.dump());
    const Json opened = Run(kResumeReopen).at(0);
    EXPECT_EQ(opened["flows"]["Cs_PlayMaLi_UI"], "PA_Play");
    EXPECT_EQ(Coins(opened), credits);
    EXPECT_EQ(opened["store"]["DuVi01_Credit"], credits);
    EXPECT_FALSE(opened["store"].contains("Round_MaLi"));
    EXPECT_EQ(FilesSetAside(), 1);
  }
}

}  // namespace
}  // namespace pa
