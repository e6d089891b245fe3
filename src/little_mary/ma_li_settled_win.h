#pragma once

#include <cstddef>
#include <cstdint>

#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_round.h"

namespace pa {

// What leaving settles of a round standing in a play flow.

// The send lights on their way or arrived: those before s_inx, and s_inx itself once it is
// sent (in kSendMode01).
std::size_t SentMaLiLights(const MaLiRound& round, MaLiFlow flow);

// The win the screen shows as won, which leaving counts in: from the stop of the lamps to the
// take the round's win with the send lights not yet sent; in the gamble states the guess's
// outcome, which the rules settled at the choice; while it is counted in, what is left to
// count. 0 in every other state.
std::int32_t MaLiSettledWin(const MaLiRound& round, MaLiFlow flow);

}  // namespace pa
