/*
 * Pays a bet by hand type; type 1 reads entry 0 of the rates.
 */
#include "poker/pay_table.h"

namespace pa {

std::int64_t HandPay(const PayTable& rates, int type, std::int32_t bet) {
  if (type < 1 || type > static_cast<int>(rates.size())) return 0;
  return std::int64_t{rates[static_cast<std::size_t>(type - 1)]} * bet;
}

}  // namespace pa
