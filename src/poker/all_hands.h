#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "poker/card.h"

namespace pa {

inline constexpr std::int64_t kAllFiveCardHands = 2598960;

// Calls visit(hand) with every five-card hand of the deck once (hand: the five cards as a
// std::array), in lexicographic order of deck positions; only the cards that change from one
// hand to the next are copied.
template <class CardT, class Visit>
void ForEachFiveCardHand(const std::array<CardT, 52>& deck, Visit&& visit) {
  std::array<CardT, 5> hand;
  for (std::size_t a = 0; a < 48; ++a) {
    hand[0] = deck[a];
    for (std::size_t b = a + 1; b < 49; ++b) {
      hand[1] = deck[b];
      for (std::size_t c = b + 1; c < 50; ++c) {
        hand[2] = deck[c];
        for (std::size_t d = c + 1; d < 51; ++d) {
          hand[3] = deck[d];
          for (std::size_t e = d + 1; e < 52; ++e) {
            hand[4] = deck[e];
            visit(std::as_const(hand));
          }
        }
      }
    }
  }
}

// How many of all five-card hands of one deck are of each hand type 0..9.
std::array<std::int64_t, 10> CountAllHandTypes();

}  // namespace pa
