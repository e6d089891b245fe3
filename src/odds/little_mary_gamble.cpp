/*
 * Works out the big/small gamble exactly by replaying the machine's own comparison along every
 * path its random draws can take, weighting each outcome by that path's probability. Both guesses
 * are tried at each streak level; the big one fills the table, and a small one worth a different
 * amount sets the error.
 */
#include "odds/little_mary_gamble.h"

#include <cmath>

#include "odds/draw_tree.h"
#include "odds/simulation_records.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace pa::odds {
namespace {

using M = MaLiData01;

constexpr std::int32_t kStake = 1000;
constexpr std::int32_t kGuessBig = 1;
constexpr std::int32_t kGuessSmall = 2;

struct Outcome {
  double win_chance = 0;
  double value = 0;  // the win after the guess, per credit
};

Outcome Guess(int level, std::int32_t guess) {
  DrawTree tree;
  SettingsStore store;
  ScopedServices services({nullptr, &tree, &store, nullptr});
  Outcome outcome;
  do {
    tree.StartPass();
    // Level and stake are set again on each pass, because the guess before left its own win in the
    // record.
    M::Get().round.Compare_Lv = level;
    M::Get().round.TotalWinScore = kStake;
    GetSoloCompare(MaLiData01::Get().round, guess, GameRandom());
    const double after = static_cast<double>(M::Get().round.TotalWinScore) / kStake;
    outcome.value += tree.Probability() * after;
    if (after > 1) outcome.win_chance += tree.Probability();
  } while (tree.Next());
  return outcome;
}

}  // namespace

LittleMaryGamble ReadLittleMaryGamble() {
  LittleMaryGamble gamble;
  const SimulationRecords records;
  double reach = 1;
  for (int level = 0; level < kGambleLevels; ++level) {
    const Outcome big = Guess(level, kGuessBig);
    const Outcome small = Guess(level, kGuessSmall);
    if (std::abs(big.value - small.value) > 1e-12) gamble.error = "big and small pay differently";
    GambleLevel& row = gamble.levels[static_cast<std::size_t>(level)];
    row.win_chance = big.win_chance;
    row.return_per_credit = big.value;
    row.reach_chance = reach;
    // Multiplied after the row is filled, so level 0 keeps 1 and level 2 holds the chances of
    // levels 0 and 1.
    reach *= big.win_chance;
  }
  return gamble;
}

}  // namespace pa::odds
