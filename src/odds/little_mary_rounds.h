#pragma once

// Plays Little Mary rounds on the machine's own rules for a stake pattern, as the screen
// does: a paid run, its send lights, and the free runs once-more lamps start, the stakes
// restored for every paid run; every win is taken (no gamble).
#include <array>
#include <cstdint>

#include "odds/batch_means.h"
#include "odds/little_mary_exact.h"

namespace pa::odds {

struct LittleMaryRounds {
  LittleMaryStakes stakes{};
  std::uint64_t seed = 0;
  std::int64_t rounds = 0;
  std::int64_t draws = 0;  // paid and free runs
  std::int64_t free_runs = 0;
  double staked = 0;
  double won = 0;
  std::array<double, kResultKinds> won_by_kind{};
  std::array<std::int64_t, kResultKinds> draws_by_kind{};
  Interval return_per_credit;                     // 95 % by batch means
  std::array<Interval, kResultKinds> kind_share;  // of all draws, 95 % by batch means
};

// With the installed services left as they were; the machine's records start fresh.
LittleMaryRounds PlayLittleMaryRounds(const LittleMaryStakes& stakes, std::int64_t rounds,
                                      std::uint64_t seed);

}  // namespace pa::odds
