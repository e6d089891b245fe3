/*
 * Checks the command that reports the odds of the Little Mary game, by simulation and by exact
 * calculation. A simulated run is fixed by its seed and number of draws, so the tests can compare
 * whole outputs and test totals that must agree with one another. With stakes it also estimates
 * the return per credit, while the exact mode needs no draws and is held to fixed figures. One
 * test installs its own services and records around the command to show that a simulation leaves
 * them untouched.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/command_outcome.h"
#include "cli/odds_little_mary_command.h"
#include "little_mary/ma_li_data01.h"
#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/settings_keys.h"

namespace pa::cli {
namespace {

using CommandRun = test::CommandOutcome;

CommandRun OddsLittleMary(const std::vector<std::string>& args) {
  return test::RunCommand(RunOddsLittleMary, args);
}

// Adds in 64 bits, the width in which the tests read the command's counts.
std::int64_t Sum(const nlohmann::json& counts) {
  std::int64_t sum = 0;
  for (const auto& count : counts) sum += count.get<std::int64_t>();
  return sum;
}

TEST(OddsLittleMary, JsonCountsAddUpAndStayWithinTheCountdowns) {
  const CommandRun run = OddsLittleMary({"--draws", "50000", "--seed", "7", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["seed"], 7);
  EXPECT_EQ(json["draws"], 50000);
  const std::int64_t ordinary = json["ordinary"];
  // Each draw is exactly one of four kinds, so the four counts must add up to the draws.
  EXPECT_EQ(json["big_bar"].get<std::int64_t>() + json["small_bar"].get<std::int64_t>() +
                json["train"].get<std::int64_t>() + ordinary,
            50000);
  ASSERT_EQ(json["lamps_all"].size(), 24u);
  ASSERT_EQ(json["lamps_ordinary"].size(), 24u);
  // Each draw is counted on one lamp; a draw missed or counted twice would break this total.
  EXPECT_EQ(Sum(json["lamps_all"]), 50000);
  EXPECT_EQ(Sum(json["lamps_ordinary"]), ordinary);
  // Lamp 0 lights for the big bar alone, so its count equals that of the big bars. Ordinary draws
  // must land on neither lamp 0 nor lamp 23.
  EXPECT_EQ(json["lamps_all"][0], json["big_bar"]);
  EXPECT_EQ(json["lamps_ordinary"][0], 0);
  EXPECT_EQ(json["lamps_ordinary"][23], 0);
  // The upper limits are the longest gaps the countdowns allow. The lower ones make sure that the
  // run really produced long gaps, so that the upper limits are put to the test.
  EXPECT_GT(json["longest_between_big_bars"].get<int>(), 25);
  EXPECT_LE(json["longest_between_big_bars"].get<int>(), 69);
  EXPECT_GT(json["longest_between_small_bars"].get<int>(), 15);
  EXPECT_LE(json["longest_between_small_bars"].get<int>(), 59);
  EXPECT_LE(json["longest_ordinary_between_trains"].get<int>(), 44);

  // The same options in another order must give the same text to the last byte, so nothing may
  // carry over from the run before.
  EXPECT_EQ(OddsLittleMary({"--json", "--seed", "7", "--draws", "50000"}).out, run.out);
  EXPECT_NE(OddsLittleMary({"--json", "--seed", "8", "--draws", "50000"}).out, run.out);
}

TEST(OddsLittleMary, LeavesTheMachineAndTheInstalledServicesAlone) {
  ScriptedRandom random;  // any draw from it would throw
  SettingsStore store;
  // These stand in for the installed services while the test runs, so a simulation that used them
  // would either throw on a draw or leave a key in the store.
  ScopedServices services({nullptr, &random, &store});
  const ScopedRecords game;
  // A value set by hand, which a simulation playing on these records would overwrite.
  MaLiData01::Get().round.Bar500_Cnt = 3;
  ASSERT_EQ(OddsLittleMary({"--draws", "1000", "--seed", "1"}).status, 0);
  EXPECT_EQ(MaLiData01::Get().round.Bar500_Cnt, 3);  // the simulation plays on records of its own
  // Not set by the test: 5 is the value the records hold at the start.
  EXPECT_EQ(MaLiData01::Get().round.TrainLight_Cnt, 5);
  // No key means that no train countdown was saved.
  EXPECT_FALSE(store.HasKey(keys::kTrainLightCnt));
}

TEST(OddsLittleMary, TableComparesObservedWithStated) {
  const CommandRun run = OddsLittleMary({"--draws", "20000", "--seed", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Little Mary result draws: 20000 (seed 3)"), std::string::npos);
  EXPECT_NE(run.out.find("big bar"), std::string::npos);
  EXPECT_NE(run.out.find("9.26%"), std::string::npos);  // stated share of a small lamp
  EXPECT_NE(run.out.find("longest run between big bars"), std::string::npos);
  EXPECT_TRUE(run.err.empty());
}

TEST(OddsLittleMary, RoundsOnTheStakesGiveTheReturnWithAnInterval) {
  const CommandRun run =
      OddsLittleMary({"--draws", "20000", "--seed", "3", "--stakes", "0,0,0,0,0,0,0,2", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rounds = nlohmann::json::parse(run.out)["rounds"];
  EXPECT_EQ(rounds["stakes"][7], 2);
  EXPECT_EQ(rounds["rounds"], 20000);
  const auto& r = rounds["return_per_credit"];
  // Both comparisons are strict: a sample of rounds with differing wins must give an interval of
  // some width around the mean.
  EXPECT_LT(r["low95"].get<double>(), r["mean"].get<double>());
  EXPECT_GT(r["high95"].get<double>(), r["mean"].get<double>());
  EXPECT_TRUE(rounds["kind_share"].contains("big_bar"));
}

TEST(OddsLittleMary, ExactGivesTheReturnEachSymbolAloneAndTheGamble) {
  const CommandRun run = OddsLittleMary({"--exact", "--stakes", "1,1,1,1,1,1,1,1", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  // Calculated rather than sampled, hence no seed and a tolerance of only 1e-9.
  EXPECT_NEAR(json["return_per_credit"].get<double>(), 8.208881159, 1e-9);
  EXPECT_EQ(json["symbol_alone"].size(), 8u);
  EXPECT_EQ(json["gamble"].size(), 11u);
  EXPECT_NEAR(json["kinds"]["train"]["share"].get<double>(), 0.1875517, 1e-6);
  // Without --stakes the same return comes out as for one credit on each symbol.
  const CommandRun table = OddsLittleMary({"--exact"});
  EXPECT_NE(table.out.find("return per credit staked   8.208881159"), std::string::npos)
      << table.out;
}

TEST(OddsLittleMary, HelpAndWrongArguments) {
  const CommandRun help = OddsLittleMary({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: pocket-arcade odds littlemary"), std::string::npos);

  // Several cases sit one step past a limit: 1000000001 draws, a stake of 100, and the seed
  // 18446744073709551616, which is 2^64 and must be refused rather than wrap round to 0. Stakes
  // that are all 0 are refused too, since a return per credit staked needs at least one credit.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } wrong[] = {
      {{"--draws", "many"}, "--draws needs a whole number from 1 to 1000000000, not 'many'"},
      {{"--draws", "0"}, "not '0'"},
      {{"--draws", "1000000001"}, "not '1000000001'"},
      {{"--draws"}, "--draws needs a whole number"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
      {{"--seed"}, "--seed needs"},
      {{"--seed", "18446744073709551616"},
       "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--fast"}, "unknown option --fast"},
      {{"extra"}, "unexpected argument 'extra'"},
      {{"--stakes"}, "--stakes needs eight stakes"},
      {{"--stakes", "1,1,1"}, "--stakes needs eight stakes from 0 to 99"},
      {{"--stakes", "0,0,0,0,0,0,0,0"}, "at least one of them above 0"},
      {{"--stakes", "1,1,1,1,1,1,1,100"}, "not '1,1,1,1,1,1,1,100'"},
  };
  for (const auto& w : wrong) {
    const CommandRun run = OddsLittleMary(w.args);
    EXPECT_EQ(run.status, 2) << w.message;
    EXPECT_NE(run.err.find(w.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace pa::cli
