#pragma once

#include <array>
#include <cstdint>

namespace pa {

// Pay per unit bet, hand types 1..9; the machine plays the active odds table's.
using PayTable = std::array<std::int32_t, 9>;

// What a hand of the given type wins on a bet: rate times bet, widened to 64 bits (100 times a
// bet above 21,474,836 leaves the 32-bit range); 0 for type 0 (a lost hand) or out of range.
std::int64_t HandPay(const PayTable& rates, int type, std::int32_t bet);

}  // namespace pa
