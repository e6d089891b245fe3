#pragma once

#include <cstdint>
#include <string>

namespace pa {

// Credits and bets as the poker screen shows them: plain decimal below 1000, from 1000 on
// in groups of three digits separated by ",".
std::string GroupedNumber(std::int64_t value);

}  // namespace pa
