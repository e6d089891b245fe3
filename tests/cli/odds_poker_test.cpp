/*
 * Checks the command that works out the exact return of the poker game, for its own pays and for a
 * table given as options. The returns are compared as printed text with ten decimals, so a change
 * in the last digit fails. Malformed options must end with status 2, a message and no output.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/command_outcome.h"
#include "cli/odds_poker_command.h"

namespace pa::cli {
namespace {

using Outcome = test::CommandOutcome;

Outcome OddsPoker(const std::vector<std::string>& args) {
  return test::RunCommand(RunOddsPoker, args);
}

TEST(OddsPoker, JsonGivesTheExactReturnOfAnotherTable) {
  const Outcome run = OddsPoker(
      {"--paytable", "1,2,3,4,6,9,25,50,800", "--pair-from", "J", "--threads", "3", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["return"], "0.9954390437");
  EXPECT_EQ(json["pair_from"], "J");
  // Ten types for nine pays: code 0 is the losing hand, so the last pay, 800, belongs to code 9.
  EXPECT_EQ(json["types"].size(), 10u);
  EXPECT_EQ(json["types"][9]["pays"], 800);
  // One entry for each number of cards held, from 0 to 5.
  EXPECT_EQ(json["deals_by_held"].size(), 6u);
}

TEST(OddsPoker, TableShowsTheMachinesReturnToTenDecimals) {
  const Outcome run = OddsPoker({});
  ASSERT_EQ(run.status, 0) << run.err;
  // Above 1, so on average more comes back than was bet.
  EXPECT_NE(run.out.find("return per unit bet   1.0515406624\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("7Pair or Better"), std::string::npos);
}

TEST(OddsPoker, WrongWordsExitWithStatus2AndSayWhatWasWrong) {
  // The paytable cases cover too few pays, a negative one, too many, and a trailing comma that
  // leaves the ninth pay empty.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"extra"}, "unexpected argument 'extra'"},
      {{"--threads"}, "--threads needs"},
      {{"--threads", "0"}, "--threads needs a whole number from 1 to 256, not '0'"},
      {{"--paytable", "1,2,3"}, "--paytable needs nine pays"},
      {{"--paytable", "1,2,3,4,5,6,7,8,-9"}, "--paytable needs nine pays"},
      {{"--paytable", "1,2,3,4,5,6,7,8,9,10"}, "--paytable needs nine pays"},
      {{"--paytable", "1,2,3,4,5,6,7,8,"}, "--paytable needs nine pays"},
      {{"--pair-from", "Z"}, "--pair-from needs a rank"},
  };
  for (const auto& [args, message] : cases) {
    const Outcome run = OddsPoker(args);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  const Outcome help = OddsPoker({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: pocket-arcade odds poker"), std::string::npos);
}

}  // namespace
}  // namespace pa::cli
