/*
 * Runs the compare command into string streams, once as JSON and once as a table, and checks a few
 * fixed figures in each. An argument it doesn't know gives status 2, the usage on the error stream
 * and an empty output.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/odds_compare_command.h"

namespace pa::cli {
namespace {

TEST(OddsCompare, JsonTableAndWrongWords) {
  std::ostringstream out, err;
  ASSERT_EQ(RunOddsCompare({"--json"}, out, err), 0) << err.str();
  const auto json = nlohmann::json::parse(out.str());
  EXPECT_EQ(json["bets"].size(), 8u);
  EXPECT_EQ(json["level_bonus"], 500000);
  // Bets are indexed from 0, so this is the fifth of eight.
  EXPECT_EQ(json["bets"][4]["multiplier"], 3);

  std::ostringstream table, none;
  ASSERT_EQ(RunOddsCompare({}, table, none), 0);
  EXPECT_NE(table.str().find("big (8..K)"), std::string::npos);

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--bogus"}, std::vector<std::string>{"x"}}) {
    std::ostringstream o, e;
    EXPECT_EQ(RunOddsCompare(args, o, e), 2);
    EXPECT_NE(e.str().find("usage: pocket-arcade odds compare"), std::string::npos);
    EXPECT_TRUE(o.str().empty());
  }
}

}  // namespace
}  // namespace pa::cli
