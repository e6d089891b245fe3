#pragma once

// One Little Mary run as the screen settles it, read through the machine's own records after
// GetSoloGameResult: what kind of result it drew and what it pays on the stakes.
#include <array>
#include <cstdint>

#include "little_mary/ma_li_round_rules.h"
#include "odds/little_mary_draw.h"

namespace pa::odds {

using LittleMaryStakes = std::array<std::int32_t, kSymbols>;  // symbols 1..8

// R_OnceMore after a once-more lamp: a free run on symbols 1..4, or on symbols 5..8.
inline constexpr std::int32_t kOnceMoreKeepsLow = 2;
inline constexpr std::int32_t kOnceMoreKeepsHigh = 1;

ResultKind KindOfDrawnResult();

// The stop lamp or the five train lamps (GetWinScore, which also notes a
// once-more), then every send light's lamp, on the stakes.
std::int64_t WinOfDrawnResult(const LittleMaryStakes& stakes);

}  // namespace pa::odds
