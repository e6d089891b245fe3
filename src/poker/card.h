#pragma once

// A playing card as a one-byte value: (rank - 1) * 4 + (suit - 1). The four suits of a rank
// sit side by side, so sorting cards sorts them by rank, and the byte numbers the 52 cards
// 0..51 for tables. Whatever only plays or counts cards (the poker round, the workbench's
// deals, solver and classifier) holds these; the compare game keeps CARDINFO records, whose
// other fields it reads.
#include <cstdint>

#include "poker/cardinfo.h"

namespace pa {

class Card {
 public:
  static constexpr int kDeckCards = 52;

  constexpr Card() = default;
  // rank 1..13 (1 Ace, 11 Jack, 12 Queen, 13 King), suit 1..4
  constexpr Card(int rank, int suit)
      : code_(static_cast<std::uint8_t>((rank - 1) * 4 + (suit - 1))) {}
  // index 0..51, as Index() gives it
  static constexpr Card FromIndex(int index) {
    Card card;
    card.code_ = static_cast<std::uint8_t>(index);
    return card;
  }

  constexpr int Rank() const { return code_ / 4 + 1; }
  constexpr int Suit() const { return code_ % 4 + 1; }
  constexpr int Index() const { return code_; }

  friend constexpr bool operator==(Card, Card) = default;

 private:
  std::uint8_t code_ = 0;
};

static_assert(sizeof(Card) == 1);

// Rank and suit of either kind of card, for code that plays both.
constexpr int CardRank(Card card) { return card.Rank(); }
constexpr int CardSuit(Card card) { return card.Suit(); }
constexpr int CardRank(const CARDINFO& card) { return card.cValue; }
constexpr int CardSuit(const CARDINFO& card) { return card.cType; }

}  // namespace pa
