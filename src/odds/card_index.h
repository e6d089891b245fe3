#pragma once

// Cards as small numbers for counting: card c in 0..51 is the Card of index c, rank c / 4 + 1
// (1 Ace .. 13 King) and suit c % 4 + 1, so a sorted card list is sorted by rank. Sets of up to
// five cards are numbered by the combinatorial number system (colex order), which packs all k-card
// sets of the deck densely into 0 .. C(52, k) - 1.
#include <array>
#include <cstdint>
#include <span>

#include "poker/card.h"

namespace pa::odds {

inline constexpr int kDeckCards = 52;
inline constexpr int kHandCards = 5;

constexpr int RankOf(int card) { return Card::FromIndex(card).Rank(); }
constexpr int SuitOf(int card) { return Card::FromIndex(card).Suit(); }
constexpr int CardIndex(int rank, int suit) { return Card(rank, suit).Index(); }

// C(n, k) for n 0..52, k 0..5.
inline constexpr auto kChoose = [] {
  std::array<std::array<std::int64_t, kHandCards + 1>, kDeckCards + 1> table{};
  for (int n = 0; n <= kDeckCards; ++n) {
    table[static_cast<std::size_t>(n)][0] = 1;
    for (int k = 1; k <= kHandCards && k <= n; ++k) {
      table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
          table[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
          (k <= n - 1 ? table[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)] : 0);
    }
  }
  return table;
}();

constexpr std::int64_t Choose(int n, int k) {
  return k < 0 || n < k ? 0 : kChoose[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// The colex number of a set given as ascending cards.
constexpr std::int64_t SetIndex(std::span<const int> ascending) {
  std::int64_t index = 0;
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    index += Choose(ascending[i], static_cast<int>(i) + 1);
  }
  return index;
}

}  // namespace pa::odds
