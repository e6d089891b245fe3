#include "odds/little_mary_rounds.h"

#include <numeric>
#include <vector>

#include "odds/little_mary_run.h"
#include "odds/simulation_records.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace pa::odds {
namespace {

using M = MaLiData01;

constexpr int kBatches = 100;

// One run on the stakes as they stand: the stop lamp or train and the send lights.
std::int64_t Run(const LittleMaryStakes& bet, std::int32_t stake, LittleMaryRounds& tally) {
  GetSoloGameResult(MaLiData01::Get().round, MaLiData01::Get().MyCoins, stake, GameRandom());
  const std::int64_t win = WinOfDrawnResult(bet);
  const ResultKind kind = KindOfDrawnResult();
  ++tally.draws;
  ++tally.draws_by_kind[kind];
  tally.won_by_kind[kind] += static_cast<double>(win);
  return win;
}

// A round: the paid run, then while nothing was won and a once-more lamp lit, a free run on
// the half of the stakes it keeps, as long as that half holds some.
std::int64_t Round(const LittleMaryStakes& stakes, LittleMaryRounds& tally) {
  LittleMaryStakes bet = stakes;
  const std::int32_t total = std::accumulate(stakes.begin(), stakes.end(), 0);
  std::int64_t won = Run(bet, total, tally);
  while (won <= 0) {
    const bool keep_low = M::Get().round.R_OnceMore == kOnceMoreKeepsLow;
    if (!keep_low && M::Get().round.R_OnceMore != kOnceMoreKeepsHigh) break;
    const std::size_t clear_from = keep_low ? kSymbols / 2 : 0;
    for (std::size_t s = clear_from; s < clear_from + kSymbols / 2; ++s) bet[s] = 0;
    const std::int32_t left = std::accumulate(bet.begin(), bet.end(), 0);
    if (left < 1) break;
    ++tally.free_runs;
    won += Run(bet, left, tally);
  }
  M::Get().round.R_OnceMore = 0;
  return won;
}

}  // namespace

LittleMaryRounds PlayLittleMaryRounds(const LittleMaryStakes& stakes, std::int64_t rounds,
                                      std::uint64_t seed) {
  LittleMaryRounds tally;
  tally.stakes = stakes;
  tally.seed = seed;
  Pcg32Random random(seed);
  SettingsStore store;  // in memory: a simulation never touches the player's settings
  ScopedServices services({nullptr, &random, &store, nullptr});
  const SimulationRecords records;
  const double stake = std::accumulate(stakes.begin(), stakes.end(), 0.0);
  std::vector<double> batch_won(kBatches, 0.0), batch_staked(kBatches, 0.0);
  std::vector<double> batch_draws(kBatches, 0.0);
  std::array<std::vector<double>, kResultKinds> batch_kind;
  for (auto& counts : batch_kind) counts.assign(kBatches, 0.0);
  for (std::int64_t r = 0; r < rounds; ++r) {
    const auto batch = static_cast<std::size_t>(r * kBatches / rounds);
    const auto kinds_before = tally.draws_by_kind;
    const std::int64_t draws_before = tally.draws;
    const double won = static_cast<double>(Round(stakes, tally));
    batch_draws[batch] += static_cast<double>(tally.draws - draws_before);
    for (std::size_t k = 0; k < kResultKinds; ++k) {
      batch_kind[k][batch] += static_cast<double>(tally.draws_by_kind[k] - kinds_before[k]);
    }
    batch_won[batch] += won;
    batch_staked[batch] += stake;
    tally.won += won;
    tally.staked += stake;
  }
  tally.rounds = rounds;
  tally.return_per_credit = BatchMeansInterval(batch_won, batch_staked);
  for (std::size_t k = 0; k < kResultKinds; ++k) {
    tally.kind_share[k] = BatchMeansInterval(batch_kind[k], batch_draws);
  }
  return tally;
}

}  // namespace pa::odds
