#pragma once

#include <cstdint>

namespace pa {

// The balance of a first run, and what a stored balance below kLowestKeptCredit is
// replaced by, at start and whenever the lobby opens.
inline constexpr std::int32_t kStartCredit = 1000;
inline constexpr std::int32_t kLowestKeptCredit = 100;

// Writes GsData::Get().MyCoins under the credit key and saves the store at once.
void StoreBalance();
// When GsData::Get().MyCoins is below kLowestKeptCredit: sets it to kStartCredit and stores it.
void RefillLowBalance();

}  // namespace pa
