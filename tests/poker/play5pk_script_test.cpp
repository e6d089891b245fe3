// The poker screen driven through the headless driver by the scripts under tests/scripts/,
// checked on the dumps they print: a seeded multi-hand round, and a win staked in the
// compare game and brought back.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "odds/hold_values.h"
#include "poker/card.h"
#include "support/test_paths.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The Num of every card in hand h.
std::vector<int> Hand(const Json& poker, int h) {
  std::vector<int> nums;
  for (int p = 0; p < 5; ++p) nums.push_back(poker["PlayerCi"][5 * h + p].get<int>());
  return nums;
}

class Play5PKScript : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs the script from tests/scripts/ and returns its dumps, one per "dump" line.
  std::vector<Json> Run(const std::string& name) {
    GameOptions options;
    options.settings_file = folder_ / "settings.json";
    HeadlessApp app(options);
    std::ifstream script(test::ScriptPath(name));
    EXPECT_TRUE(script.is_open()) << name;
    std::ostringstream out, err;
    EXPECT_EQ(RunScriptLines(app, script, out, err), 0) << err.str();
    std::vector<Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
  }

  fs::path folder_ =
      fs::temp_directory_path() / ("pa-poker-script-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// Every place of every hand in play after the draw holds the deck card the draw order gives:
// held places the deal's card, free places consecutive cards from position 5, place by
// place, hands in order.
void ExpectDrawOrder(const Json& poker, const std::vector<int>& hands,
                     const std::vector<int>& held) {
  int next = 5;
  std::vector<std::vector<int>> expected(5, std::vector<int>(5, 0));
  for (int p = 0; p < 5; ++p) {
    const bool is_held = std::find(held.begin(), held.end(), p) != held.end();
    for (int h : hands) expected[h][p] = poker["deck"][is_held ? p : next++].get<int>();
  }
  for (int h : hands) {
    EXPECT_EQ(Hand(poker, h), expected[h]) << "hand " << h;
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(poker["PlayerPa"][5 * h + p], expected[h][p]) << h << p;
    }
  }
}

TEST_F(Play5PKScript, ASeededSessionOfThreeHands) {
  const std::vector<Json> dumps = Run("poker_round.script");
  ASSERT_EQ(dumps.size(), 5u);

  // Dealt: hand 0 holds the top five cards; the held places show in hands 1 and 3 too.
  const Json& dealt = dumps[0]["poker"];
  EXPECT_EQ(Hand(dealt, 0), (std::vector<int>{dealt["deck"][0], dealt["deck"][1], dealt["deck"][2],
                                              dealt["deck"][3], dealt["deck"][4]}));
  EXPECT_EQ(dealt["Card_Sw"], Json::parse("[true, true, false, true, false]"));
  for (int h : {1, 3}) {
    EXPECT_EQ(dealt["PlayerPa"][5 * h], dealt["deck"][0]);
    EXPECT_EQ(dealt["PlayerPa"][5 * h + 4], dealt["deck"][4]);
    EXPECT_EQ(dealt["PlayerPa"][5 * h + 2], "back" + std::to_string(dealt["bk_inx"].get<int>()));
    EXPECT_EQ(dealt["IsCardHold"][5 * h], true);
  }
  EXPECT_EQ(dealt["PlayerPa"][10], nullptr);  // hand 2 is not in play
  EXPECT_EQ(dumps[0]["credits"]["GsData"]["MyCoins"], 940);
  EXPECT_EQ(dumps[0]["store"]["DuVi01_Credit"], 940);  // stored when the hands were added

  // Round 1: lost in every hand; the counters and the advert count are stored.
  const Json& lost = dumps[1];
  ExpectDrawOrder(lost["poker"], {0, 1, 3}, {0, 4});
  EXPECT_EQ(lost["poker"]["WinType"], Json::parse("[0, 0, 99, 0, 99]"));
  EXPECT_EQ(lost["store"]["My5PK_Type"], "1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(lost["store"]["Ads_cnt"], 1);
  EXPECT_EQ(lost["buttons"]["Fun_Btn_OK"], true);
  EXPECT_EQ(lost["buttons"]["Fun_Btn_SCORE"], false);

  // Round 2, paid on OK: hand 3 wins 20 with a pair of Aces.
  const Json& won = dumps[2];
  ExpectDrawOrder(won["poker"], {0, 1, 3}, {0, 3});
  EXPECT_EQ(won["poker"]["WinType"], Json::parse("[0, 0, 99, 1, 99]"));
  EXPECT_EQ(won["poker"]["WinScore"], 20);
  EXPECT_EQ(won["poker"]["CompareScore"], 20);
  EXPECT_EQ(won["labels"]["Txt_WinType[3]"], "大一對(7↑) +20");
  EXPECT_EQ(won["labels"]["Txt_WinScore"], "Win 20");
  EXPECT_EQ(won["credits"]["GsData"]["MyCoins"], 880);
  // Stored as leaving would settle it, the win counted in.
  EXPECT_EQ(won["store"]["DuVi01_Credit"], 900);
  EXPECT_EQ(won["store"]["My5PK_Type"], "0,0,2,2,2,2,2,2,2,2");
  EXPECT_EQ(won["buttons"]["Fun_Btn_SCORE"], true);
  EXPECT_EQ(won["buttons"]["Fun_Btn_Compare"], true);

  // Counted in and stored; the second round ends in an advert break.
  const Json& counted = dumps[3];
  EXPECT_EQ(counted["credits"]["GsData"]["MyCoins"], 900);
  EXPECT_EQ(counted["store"]["DuVi01_Credit"], 900);
  EXPECT_EQ(counted["store"]["Ads_cnt"], 2);
  EXPECT_EQ(counted["sounds"], Json::parse(R"(["5PK/Sound/AddCoin"])"));

  // Round 3 is paid with the same bet and hands, all turned face down.
  const Json& third = dumps[4];
  EXPECT_EQ(third["credits"]["GsData"]["MyCoins"], 840);
  // Stored as leaving would settle it until the deal: with the bet given back.
  EXPECT_EQ(third["store"]["DuVi01_Credit"], 900);
  EXPECT_EQ(third["poker"]["TotalBet"], 20);
  EXPECT_EQ(third["poker"]["CardObj_Cnt"], 3);
  EXPECT_EQ(third["labels"]["Txt_TotalBet"], "60");
  for (int h : {0, 1, 3}) {
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(third["poker"]["PlayerPa"][5 * h + p].get<std::string>().rfind("back", 0), 0u);
    }
  }
}

TEST_F(Play5PKScript, AWinStakedInTheCompareGameComesBackThroughItsResult) {
  const std::vector<Json> dumps = Run("poker_compare.script");
  ASSERT_EQ(dumps.size(), 3u);

  const Json& open = dumps[0];
  EXPECT_EQ(open["compare"], true);
  EXPECT_EQ(open["flows"]["Play5PK"], "PA_WaitShowWin");
  EXPECT_EQ(open["poker"]["CompareScore"], 20);
  EXPECT_EQ(open["credits"]["GsData"]["MyCoins"], 940);  // nothing credited before the game
  EXPECT_EQ(open["buttons"].contains("Fun_Btn_SCORE"), false);
  EXPECT_EQ(open["buttons"]["Fun_Btn_OK"], false);

  const Json& back = dumps[1];
  EXPECT_EQ(back["compare"], false);
  EXPECT_EQ(back["flows"]["Play5PK"], "PA_ShowWin");
  EXPECT_EQ(back["poker"]["WinScore"], 60);
  EXPECT_EQ(back["labels"]["Txt_WinScore"], "恭喜！比大小贏60");

  const Json& counted = dumps[2];
  EXPECT_EQ(counted["credits"]["GsData"]["MyCoins"], 1000);
  EXPECT_EQ(counted["store"]["DuVi01_Credit"], 1000);
  EXPECT_EQ(counted["store"]["Ads_cnt"], 1);
  EXPECT_EQ(counted["buttons"]["Fun_Btn_OK"], true);

  // Recalled once counted in: three hands at 20, the pair of 10s' 20, the double-up's step.
  EXPECT_EQ(back["history"]["rounds"]["Poker"], Json::array()) << "not over yet";
  const Json& recalled = counted["history"]["rounds"]["Poker"];
  ASSERT_EQ(recalled.size(), 1u);
  const Json& round = recalled[0]["detail"];
  EXPECT_EQ(round["bet"], 20);
  EXPECT_EQ(round["held"], Json({0, 0, 0, 0, 0}));
  ASSERT_EQ(round["hands"].size(), 3u);
  EXPECT_EQ(round["hands"][0]["type"], 1);
  EXPECT_EQ(round["hands"][0]["pay"], 20);
  ASSERT_EQ(round["double_up"].size(), 1u);
  EXPECT_EQ(round["double_up"][0]["level"], 1);
  EXPECT_EQ(round["double_up"][0]["won"], 1);
  EXPECT_EQ(round["double_up"][0]["stake"], 60);
  EXPECT_EQ(round["taken"], 60);
  EXPECT_EQ(recalled[0]["stake"], 60);
}

TEST_F(Play5PKScript, HintKeyDumpsTheBestHoldsOfTheDealUnderPokerHint) {
  const std::vector<Json> dumps = Run("poker_hint.script");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_FALSE(dumps[0]["poker"].contains("hint"));
  const Json& poker = dumps[1]["poker"];
  std::array<int, 5> cards{};
  for (std::size_t p = 0; p < cards.size(); ++p) {
    const int num = poker["PlayerCi"][p].get<int>();
    cards[p] = Card((num - 1) % 13 + 1, (num - 1) / 13 + 1).Index();
  }
  const odds::HoldValues values = *odds::HoldAdvisor(odds::PokerRule{}).ValuesOf(cards);
  const Json& hint = poker["hint"];
  ASSERT_EQ(hint["state"], "ready");
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(hint["holds"][i]["value"], values[i].ValueText(4)) << i;
  }
  EXPECT_EQ(dumps[2]["poker"]["hint"], hint);
}

}  // namespace
}  // namespace pa
