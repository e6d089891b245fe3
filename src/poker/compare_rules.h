#pragma once

#include <cstdint>

#include "poker/cardinfo.h"

namespace pa {

// The rules of the double-up compare game, apart from its screen.
inline constexpr int kCompareBetTypes = 8;
inline constexpr int kCompareLevels = 5;
inline constexpr int kCompareHistoryCards = 5;
// The level bonus as written; the game pays the odds table's.
inline constexpr std::int64_t kCompareLevelBonus = 500000;

// What bet type c_type (1..8) pays on the revealed card, as the odds table sets it (as
// written: 4 for its suit (1..4), 3 for big (5, ccValue above 7) or small (6, below 7), 2 for
// suits 2 and 3 (7) or 1 and 4 (8)); 0 when the bet loses or c_type is no bet type. A seven is
// neither big nor small.
int CompareMultiplier(int c_type, const CARDINFO& card);

// The level's gross win, stake x multiplier; 0 for a lost bet.
std::int64_t CompareWin(std::int64_t stake, int c_type, const CARDINFO& card);

// Stakes are 64-bit; sums and products saturate at the 64-bit bounds instead of wrapping.
std::int64_t AddStake(std::int64_t a, std::int64_t b);
std::int64_t SubtractStake(std::int64_t a, std::int64_t b);
std::int64_t MultiplyStake(std::int64_t stake, int factor);

}  // namespace pa
