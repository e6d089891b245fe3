#pragma once

#include <cstdint>
#include <span>

#include "poker/pay_table.h"

namespace pa {

// The rules of a poker round that need no screen: what a round pays, and when an advert
// break falls due.

// The round's win: the pay of every hand summed in 64 bits, hand h of type hand_types[h];
// a lost hand (type 0) and a hand not in play (PK5_Data::kNotInPlay) pay nothing.
std::int64_t RoundWin(const PayTable& rates, std::span<const std::int32_t> hand_types,
                      std::int32_t bet);

// Advert breaks: Ads_cnt is the number of finished rounds left before the next break, which
// starts again from Ads_NeedCnt after each break. Counts one finished round; true when a break
// is due now. A count already at 0 or below (never stored, see IsResumableAdsCnt) is due too.
bool CountRoundToAdvertBreak(std::int32_t& Ads_cnt, std::int32_t Ads_NeedCnt);

// Whether a stored Ads_cnt can go on: only 1 and more count down to a break.
bool IsResumableAdsCnt(std::int32_t stored);

}  // namespace pa
