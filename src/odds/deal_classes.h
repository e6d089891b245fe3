#pragma once

// The five-card deals up to a renaming of suits. The machine's hand types and pays do not
// depend on which suit is which, so one deal of each class stands for all of them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pa::odds {

struct DealClass {
  std::array<int, 5> cards;  // ascending; lexically the least deal of its class
  std::int32_t deals;        // how many deals the class holds (1..24)
};

inline constexpr std::size_t kDealClassCount = 134459;
inline constexpr int kRanks = 13;

// All the classes, in order; their deals add up to 2,598,960.
std::vector<DealClass> DealClasses();
// The same in parts: appends the classes whose lowest card has this rank (0..12), so that
// the ranks in order append DealClasses().
void AddDealClassesFrom(int rank, std::vector<DealClass>& classes);

// The deal under a renaming of suits (perm[s - 1] + 1 is the new suit of suit s), ascending.
std::array<int, 5> RenameSuits(const std::array<int, 5>& cards, const std::array<int, 4>& perm);

// The 24 renamings.
const std::array<std::array<int, 4>, 24>& SuitRenamings();

}  // namespace pa::odds
