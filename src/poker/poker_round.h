#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "poker/card.h"
#include "poker/pay_table.h"

namespace pa {

// The place of a hand that no card has reached yet: not one of the 52 cards, and a hand
// holding it makes no hand type.
inline constexpr Card kEmptyPlace = Card::FromIndex(255);

// The card's number on the card faces: 1..52 = (suit - 1) * 13 + rank; 0 for an empty place.
constexpr int FaceNum(Card card) {
  return card == kEmptyPlace ? 0 : (card.Suit() - 1) * 13 + card.Rank();
}
// The card a face number names (0 the empty place); nothing for any other number.
std::optional<Card> CardOfFaceNum(int num);

// One poker round as it stands: everything needed to take it up again exactly where it was
// (the deck keeps its order, so the draw deals what it would have dealt), and nothing of the
// screen. Hand h holds entries 5h .. 5h + 4 of PlayerCi and IsCardHold.
struct PokerRound {
  static constexpr int kHands = 5;
  static constexpr int kPlaces = 5 * kHands;

  std::array<Card, Card::kDeckCards> AllPa = OrderedDeck();  // position 0 is dealt first
  std::int32_t Send_inx = 0;                                 // next deck position to deal
  std::array<Card, kPlaces> PlayerCi = NoCards();
  std::array<bool, kPlaces> IsCardHold{};
  std::array<bool, kHands> Card_Sw = {true, false, false, false, false};  // hand h in play
  std::int32_t CardObj_Cnt = 1;                                           // hands in play
  std::int32_t BaseBet = 10;
  std::int32_t TotalBet = 0;                   // bet per hand
  std::array<std::int32_t, kHands> WinType{};  // 99 (PK5_Data::kNotInPlay): not in play
  std::int64_t WinScore = 0;
  std::int64_t NeedAddScore = 0;  // the part of the win the count-up has still to move
  std::int32_t Change_inx = 0;    // place cursor of the turn-down and the draw

  bool operator==(const PokerRound&) const = default;

  // Suit 1 Ace..King, then suits 2, 3 and 4.
  static std::array<Card, Card::kDeckCards> OrderedDeck();
  static std::array<Card, kPlaces> NoCards();
};

// The round's rules.

// What the round takes from the credits: the bet per hand on every hand in play.
std::int64_t RoundStake(const PokerRound& round);

// Moves the card at the next deck position to place (5 * hand + card); false, changing
// nothing, when there is no such card or place.
bool DealNextCard(PokerRound& round, int place);

// The first place of hand h from place `from` on that is not held; 5 when there is none.
int FirstFreePlace(const PokerRound& round, int h, int from);

// Gives hand 0's hold of place p (and, when held, its card) to every other hand in play.
void CopyHoldToOtherHands(PokerRound& round, int p);

// Hand 0 as the deal made it: the deal gives the deck's first five cards to its five places
// in order, so these are they, whatever the draw has replaced since. Meant once the deal is
// done (Send_inx 5 or more).
std::array<Card, 5> DealtHand(const PokerRound& round);

// The win of the drawn hands by the paytable, before the round's types are counted.
std::int64_t DrawnHandsWin(const PokerRound& round, const PayTable& rates);

}  // namespace pa
