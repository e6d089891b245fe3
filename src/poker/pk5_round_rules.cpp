#include "poker/pk5_round_rules.h"

#include "poker/compare_rules.h"

namespace pa {

std::int64_t RoundWin(const PayTable& rates, std::span<const std::int32_t> hand_types,
                      std::int32_t bet) {
  std::int64_t win = 0;
  // Saturating: five hands at a configured rate and bet near the 32-bit bounds pass 2^63.
  for (const std::int32_t type : hand_types) win = AddStake(win, HandPay(rates, type, bet));
  return win;
}

bool CountRoundToAdvertBreak(std::int32_t& Ads_cnt, std::int32_t Ads_NeedCnt) {
  if (Ads_cnt > 0) --Ads_cnt;
  if (Ads_cnt > 0) return false;
  Ads_cnt = Ads_NeedCnt;
  return true;
}

bool IsResumableAdsCnt(std::int32_t stored) { return stored >= 1; }

}  // namespace pa
