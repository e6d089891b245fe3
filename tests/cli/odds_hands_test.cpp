/*
 * Checks the command that counts every five-card hand by type, once as JSON and once as a table.
 * The counts are compared with known whole numbers, so an error in classifying even one hand shows
 * up. Wrong arguments must give status 2, a message naming the word, and no output.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/command_outcome.h"
#include "cli/odds_hands_command.h"

namespace pa::cli {
namespace {

using Outcome = test::CommandOutcome;

Outcome OddsHands(const std::vector<std::string>& args) {
  return test::RunCommand(RunOddsHands, args);
}

TEST(OddsHands, JsonCountsEveryHandByType) {
  const Outcome run = OddsHands({"--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  // The number of ways to choose 5 cards from 52.
  EXPECT_EQ(json["hands"], 2598960);
  // Indexed by type code, from losing hands to the royal flush. One rank gives 84480 hands with a
  // single pair, and the eight ranks from 7 to ace pay: 8 * 84480 = 675840. The pairs of 2 to 6
  // are counted among the losing hands.
  const std::int64_t expected[] = {1724940, 675840, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
  // Must hold before the loop, since indexing a const JSON array past its end is undefined.
  ASSERT_EQ(json["types"].size(), 10u);
  double shares = 0;
  for (std::size_t t = 0; t < 10; ++t) {
    const auto& type = json["types"][t];
    EXPECT_EQ(type["code"], t);
    EXPECT_EQ(type["count"], expected[t]) << t;
    shares += type["share"].get<double>();
  }
  EXPECT_EQ(json["types"][1]["name"], "7Pair or Better");
  EXPECT_EQ(json["types"][9]["name"], "Royal Flush");
  // Shares are fractions of 1 here, while the table prints percentages; the tolerance absorbs
  // floating-point rounding.
  EXPECT_NEAR(shares, 1.0, 1e-12);
}

TEST(OddsHands, TableShowsCodeNameCountAndShare) {
  const Outcome run = OddsHands({});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("   0  Lose!!             1724940   66.3704%\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("   9  Royal Flush              4    0.0002%\n"), std::string::npos);
  EXPECT_NE(run.out.find("      all                2598960  100.0000%\n"), std::string::npos);
}

TEST(OddsHands, HelpAndWrongArguments) {
  const Outcome help = OddsHands({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: pocket-arcade odds hands [--json]"), std::string::npos);

  for (const auto& [arg, what] : {std::pair{"--jsn", "unknown option '--jsn'"},
                                  std::pair{"extra", "unknown argument 'extra'"}}) {
    const Outcome wrong = OddsHands({arg});
    EXPECT_EQ(wrong.status, 2) << arg;
    EXPECT_NE(wrong.err.find(what), std::string::npos) << wrong.err;
    EXPECT_TRUE(wrong.out.empty());
  }
}

}  // namespace
}  // namespace pa::cli
