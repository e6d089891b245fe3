#include "little_mary/ma_li_round.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "headless/soak_session.h"
#include "little_mary/ma_li_data01.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "support/test_paths.h"

namespace pa {
namespace {

using Json = nlohmann::ordered_json;

// A round in the middle of a gamble after a train, every field off its start value.
MaLiRound GambleAfterATrain() {
  MaLiRound round;
  round.MyBetCoin = {1, 0, 0, 99, 0, 0, 2, 5};
  round.MyBetCoin_Bk = {1, 0, 0, 99, 0, 0, 2, 7};
  round.TotalWinScore = 4'000;
  round.R_WinScore = 2'000;
  round.R_LightNum = 2;
  round.R_LightNum5 = {2, 1, 0, 23, 22};
  round.R_Rate_a = 0;
  round.R_Rate_b = 2;
  round.R_OnceMore = 1;
  round.SendLight_N = {7, 10, 1};
  round.Compare_Lv = 10;
  round.Compare_Num = 9;
  round.TrainLight_Cnt = -3;
  round.Bar500_Cnt = 61;
  round.Bar100_Cnt = 0;
  round.R_Start_Ok = 1;
  round.IsTrainLight = true;
  round.s_inx = 2;
  round.Need_AddWinScore = 1'234;
  round.WinToPointCount1 = 60;
  round.Start_Compare_sw = true;
  round.Light_Compare_sw = true;
  round.MyCompare_sw = 1;
  round.MyCompare = 2;
  round.R_Compare = 1;
  round.Run_Compare1 = 12;
  round.Run_Compare2 = 6;
  return round;
}

TEST(MaLiRoundJson, EveryFieldComesBackAsItWent) {
  for (const MaLiRound& round : {MaLiRound{}, GambleAfterATrain()}) {
    const MaLiRoundRead read = MaLiRoundFromJson(Json::parse(ToJson(round).dump()));
    ASSERT_TRUE(read.round) << read.error;
    EXPECT_EQ(*read.round, round);
  }
}

TEST(MaLiRoundJson, BadDocumentsAreRefusedWithTheReason) {
  const auto with = [](const char* key, Json value) {
    Json json = ToJson(GambleAfterATrain());
    json[key] = std::move(value);
    return json;
  };
  Json missing = ToJson(GambleAfterATrain());
  missing.erase("Compare_Lv");
  const struct {
    Json json;
    std::string error;
  } cases[] = {
      {Json::array({1, 2}), "a round is a JSON object"},
      {Json("round"), "a round is a JSON object"},
      {missing, "Compare_Lv is missing"},
      {with("Extra", 1), "unknown field Extra"},
      {with("TotalWinScore", "400"), "TotalWinScore is not a whole number"},
      {with("TotalWinScore", 1.5), "TotalWinScore is not a whole number"},
      {with("TotalWinScore", -1), "TotalWinScore is -1, outside 0 to 2147483647"},
      {with("R_WinScore", 2147483648u), "R_WinScore is 2147483648, outside 0 to 2147483647"},
      {with("R_WinScore", 18446744073709551615u),
       "R_WinScore is 18446744073709551615, outside 0 to 2147483647"},
      {with("TrainLight_Cnt", -2147483649LL),
       "TrainLight_Cnt is -2147483649, outside -2147483648 to 2147483647"},
      {with("R_LightNum", 24), "R_LightNum is 24, outside 0 to 23"},
      {with("R_Rate_b", 3), "R_Rate_b is 3, outside 0 to 2"},
      {with("Compare_Lv", 11), "Compare_Lv is 11, outside 0 to 10"},
      {with("Compare_Num", 10), "Compare_Num is 10, outside 0 to 9"},
      {with("IsTrainLight", 1), "IsTrainLight is not true or false"},
      {with("R_OnceMore", true), "R_OnceMore is not a whole number"},
      {with("MyBetCoin", Json::object()), "MyBetCoin is not an array"},
      {with("MyBetCoin", Json::array({1, 2, 3})), "MyBetCoin has 3 entries, not 8"},
      {with("MyBetCoin_Bk", Json::array({0, 0, 0, 0, 0, 0, 0, 100})),
       "MyBetCoin_Bk[7] is 100, outside 0 to 99"},
      {with("R_LightNum5", Json::array({2, 1, 0, 23, -1})),
       "R_LightNum5[4] is -1, outside 0 to 23"},
      {with("SendLight_N", Json::array({7, "10"})), "SendLight_N[1] is not a whole number"},
      {with("SendLight_N", Json::array({7, 8})),
       "SendLight_N holds 8, which is no send-light distance"},
      {with("s_inx", 3), "s_inx is 3, beyond the 3 send lights"},
      {with("SendLight_N", Json(std::vector<int>(15, 2))),
       "SendLight_N has 15 entries, more than 14"},
  };
  for (const auto& c : cases) {
    const MaLiRoundRead read = MaLiRoundFromJson(c.json);
    EXPECT_FALSE(read.round) << c.json.dump();
    EXPECT_EQ(read.error, c.error) << c.json.dump();
  }
}

// What the round looked like each time it went through JSON.
struct RoundTripTally {
  std::int64_t frames = 0;
  std::int64_t faults = 0;
  std::string first_fault;
  std::int64_t won_gamble_frames = 0;  // with a streak of right guesses on the table
  std::int64_t send_light_frames = 0;  // with send lights drawn
};

// Made before any machine's screen, so it runs before them in every frame, between their
// frames: writes the live round out, reads it back, compares, and puts the copy in the live
// round's place, so the frame runs on what was read.
class RoundThroughJson final : public Component {
 public:
  explicit RoundThroughJson(RoundTripTally& tally) : tally_(tally) {}
  std::string_view TypeName() const override { return "RoundThroughJson"; }

  void OnFrame() override {
    MaLiRound& live = MaLiData01::Get().round;
    const MaLiRoundRead read = MaLiRoundFromJson(Json::parse(ToJson(live).dump()));
    ++tally_.frames;
    if (live.Compare_Lv > 0) ++tally_.won_gamble_frames;
    if (!live.SendLight_N.empty()) ++tally_.send_light_frames;
    if (!read.round || !(*read.round == live)) {
      if (tally_.faults++ == 0) {
        tally_.first_fault = read.error.empty() ? ToJson(live).dump() : read.error;
      }
      return;
    }
    live = *read.round;
  }

 private:
  RoundTripTally& tally_;
};

class MaLiRoundSession : public ::testing::Test {
 protected:
  ~MaLiRoundSession() override { std::filesystem::remove_all(folder_); }

  // A fresh app on an empty data folder; when through is set every frame runs on the round
  // read back from JSON.
  std::unique_ptr<HeadlessApp> App(std::uint64_t seed, bool through) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    GameOptions options;
    options.settings_file = folder_ / "settings.json";
    options.seed = seed;
    options.open_start_screen = true;  // as "pocket-arcade script" and the soak start
    auto app = std::make_unique<HeadlessApp>(options);
    if (through) {
      app->GetScene().CreateObject("RoundThroughJson")->AddComponent<RoundThroughJson>(tally_);
    }
    return app;
  }

  // The final dump of a script run plain, and checks that it is the same when every frame
  // runs on the round read back from JSON.
  void ExpectScriptThroughJson(const std::string& name, std::uint64_t seed) {
    SCOPED_TRACE(name + " seed " + std::to_string(seed));
    tally_ = {};
    const auto run = [&](bool through) {
      auto app = App(seed, through);
      std::ifstream in(test::ScriptPath(name));
      std::ostringstream out, err;
      EXPECT_EQ(RunScriptLines(*app, in, out, err), 0) << err.str();
      return std::pair{out.str(), app->Dump()};
    };
    const auto plain = run(false);
    const auto through = run(true);
    EXPECT_GT(tally_.frames, 0);
    EXPECT_EQ(tally_.faults, 0) << tally_.first_fault;
    EXPECT_EQ(through.first, plain.first);
    EXPECT_EQ(through.second, plain.second);
  }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      ("pa-mali-round-" + std::to_string(::getpid()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  RoundTripTally tally_;
};

// The scripts that play Little Mary, on seeds they are written for.
TEST_F(MaLiRoundSession, ScriptsPlayTheSameOnTheRoundReadBackEveryFrame) {
  const struct {
    const char* name;
    std::vector<std::uint64_t> seeds;
  } scripts[] = {
      {"little_mary_round.script", {2, 7}}, {"little_mary_keys.script", {2, 7}},
      {"little_mary_leave.script", {1, 2}}, {"statistics_rounds.script", {2, 7}},
      {"whole_session.script", {2}},
  };
  for (const auto& script : scripts) {
    for (std::uint64_t seed : script.seeds) ExpectScriptThroughJson(script.name, seed);
  }
}

TEST_F(MaLiRoundSession, ASoakPlaysTheSameOnTheRoundReadBackEveryFrame) {
  constexpr std::int64_t kFrames = 15'000;
  const auto soak = [&](bool through) {
    auto app = App(3, through);
    std::ostringstream replay;
    // A soak seed that stakes gambles and sees send lights (the checks below).
    const SoakReport report = RunSoak(*app, {kFrames, 20}, replay);
    EXPECT_FALSE(report.finding) << *report.finding;
    return std::pair{replay.str(), app->Dump()};
  };
  const auto plain = soak(false);
  const auto through = soak(true);
  EXPECT_EQ(tally_.faults, 0) << tally_.first_fault;
  EXPECT_GE(tally_.frames, kFrames);
  // The rounds went through JSON mid-way: in a won gamble and with send lights to come.
  EXPECT_GT(tally_.won_gamble_frames, 0);
  EXPECT_GT(tally_.send_light_frames, 0);
  EXPECT_EQ(through.first, plain.first);
  EXPECT_EQ(through.second, plain.second);
}

}  // namespace
}  // namespace pa
