/*
 * Checks the command that takes five cards and values each way of holding some of them, best
 * first. The table and the JSON are tested on one hand with two pairs, first under the default
 * pays and then under a table and lowest paying pair given as options. Faulty cards or options
 * must end with status 2 and an empty output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/command_outcome.h"
#include "cli/odds_hold_command.h"

namespace pa::cli {
namespace {

test::CommandOutcome OddsHold(const std::vector<std::string>& args) {
  return test::RunCommand(RunOddsHold, args);
}

TEST(OddsHold, TableListsTheHoldsBestFirstWithExactValues) {
  // Keeping both pairs is worth (4 * 7 + 43 * 2) / 47 = 114/47. Holding all five cards draws
  // nothing, so its value is exactly the 2 that two pairs pay.
  const auto run = OddsHold({"Jh", "Jd", "Qh", "7d", "7h"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Two pairs kept: 4 of the 47 draws make a full house (7), the rest stay two pairs (2).
  EXPECT_NE(run.out.find("   1  Jh Jd -- 7d 7h    2.4255319149  114/47\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("   2  Jh Jd Qh 7d 7h    2.0000000000  2/1\n"), std::string::npos);
  // Five cards, each held or not, give 2^5 = 32 holds, so the list must reach place 32.
  EXPECT_NE(run.out.find("  32  "), std::string::npos);
  // The chance of a full house after the best hold: 4/47 = 0.0851063830.
  EXPECT_NE(run.out.find("   6  Full House              7    0.0851063830"), std::string::npos);
}

TEST(OddsHold, JsonFollowsThePaytableAndTheLowestPair) {
  // Pairs from Jacks: the 7s alone no longer pay, so the two Jacks beat them.
  const auto run = OddsHold({"--paytable", "1,2,3,4,6,9,25,50,800", "--pair-from", "J", "Jh", "Jd",
                             "Qh", "7d", "7h", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["pair_from"], "J");
  ASSERT_EQ(json["holds"].size(), 32u);
  const auto& best = json["holds"][0];
  EXPECT_EQ(best["held"], nlohmann::json::array({"Jh", "Jd", "7d", "7h"}));
  // (4 * 9 + 43 * 2) / 47 = 122/47.
  EXPECT_EQ(best["fraction"], "122/47");  // 4 full houses at 9, 43 two pairs at 2
  EXPECT_EQ(best["types"][6]["draws"], 4);
  EXPECT_EQ(json["holds"][2]["held"], nlohmann::json::array({"Jh", "Jd"}));
  const auto& holds = json["holds"];
  const auto sevens = std::find_if(holds.begin(), holds.end(), [](const nlohmann::json& h) {
    return h["held"] == nlohmann::json::array({"7d", "7h"});
  });
  // Checked first because the position below means nothing if the hold was not found.
  ASSERT_NE(sevens, holds.end());
  // Positions count from 0, so the two 7s come fifth or lower.
  EXPECT_GT(sevens - holds.begin(), 3);
}

TEST(OddsHold, WrongCardsExitWithStatus2AndSayWhatWasWrong) {
  // The jh case shows that letter case is ignored when looking for duplicates, and that the
  // message spells the card in its usual form.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"Jh", "Jd", "Qh", "7d"}, "needs five cards, not 4"},
      {{"Jh", "Jd", "Qh", "7d", "7h", "2c"}, "needs five cards, not 6"},
      {{}, "needs five cards, not 0"},
      {{"Jh", "Jd", "Qh", "7d", "jh"}, "Jh is given twice"},
      {{"Jh", "Jd", "Qh", "7d", "1h"}, "'1h' is not a card"},
      {{"Jh", "Jd", "Qh", "7d", "7x"}, "'7x' is not a card"},
      {{"Jh", "Jd", "Qh", "7d", "7h", "--pair-from", "Z"}, "--pair-from needs a rank"},
      {{"Jh", "Jd", "Qh", "7d", "7h", "--threads", "2"}, "unknown option --threads"},
  };
  for (const auto& [args, message] : cases) {
    const auto run = OddsHold(args);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace pa::cli
