#pragma once

#include <cstdint>

namespace pa {

// A stored balance below this is replaced, at start and whenever the lobby opens.
inline constexpr std::int32_t kLowestKeptCredit = 100;
inline constexpr std::int32_t kRefillCredit = 1000;

// Writes GsData::Get().MyCoins under the credit key and saves the store at once.
void StoreBalance();
// When GsData::Get().MyCoins is below 100: sets it to 1000 and stores it.
void RefillLowBalance();

}  // namespace pa
