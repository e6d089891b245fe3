#pragma once

// Random five-card deals, the same every run, for timing the hold values (here and in the
// page's build, web/bench/).
#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "odds/card_index.h"

namespace pa::bench {

inline std::vector<std::array<int, 5>> RandomDeals(std::size_t count) {
  std::mt19937 random(20);
  std::array<int, odds::kDeckCards> deck;
  std::iota(deck.begin(), deck.end(), 0);
  std::vector<std::array<int, 5>> deals(count);
  for (auto& deal : deals) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::copy_n(deck.begin(), deal.size(), deal.begin());
  }
  return deals;
}

}  // namespace pa::bench
