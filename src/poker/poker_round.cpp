/*
 * Applies the round's rules to the PokerRound passed in and keeps no state of its own. Dealing
 * copies cards from AllPa to PlayerCi and moves Send_inx on; holds are then spread from hand 0,
 * and the win is summed over the hands in play.
 */
#include "poker/poker_round.h"

#include <span>

#include "poker/pk5_data.h"

namespace pa {
namespace {

std::size_t RoundAt(int index) { return static_cast<std::size_t>(index); }

}  // namespace

std::optional<Card> CardOfFaceNum(int num) {
  if (num == 0) return kEmptyPlace;
  if (num < 1 || num > Card::kDeckCards) return std::nullopt;
  // Reverses FaceNum: 14 gives rank 13 % 13 + 1 = 1 and suit 13 / 13 + 1 = 2.
  return Card((num - 1) % 13 + 1, (num - 1) / 13 + 1);
}

std::array<Card, Card::kDeckCards> PokerRound::OrderedDeck() {
  std::array<Card, Card::kDeckCards> deck;
  PK5_Data::InitCard(deck);
  return deck;
}

std::array<Card, PokerRound::kPlaces> PokerRound::NoCards() {
  std::array<Card, kPlaces> places;
  places.fill(kEmptyPlace);
  return places;
}

std::int64_t RoundStake(const PokerRound& round) {
  // Widened before multiplying, so a large bet cannot overflow 32 bits.
  return std::int64_t{round.TotalBet} * round.CardObj_Cnt;
}

bool DealNextCard(PokerRound& round, int place) {
  if (round.Send_inx < 0 || round.Send_inx >= Card::kDeckCards || place < 0 ||
      place >= PokerRound::kPlaces) {
    return false;
  }
  round.PlayerCi[RoundAt(place)] = round.AllPa[RoundAt(round.Send_inx)];
  ++round.Send_inx;
  return true;
}

int FirstFreePlace(const PokerRound& round, int h, int from) {
  // The bound is tested before the hold is read; for hand 4, p = 5 would index entry 25, past the
  // end.
  int p = from;
  while (p <= 4 && round.IsCardHold[RoundAt(5 * h + p)]) ++p;
  return p;
}

void CopyHoldToOtherHands(PokerRound& round, int p) {
  const bool held = round.IsCardHold[RoundAt(p)];
  for (int h = 1; h < PokerRound::kHands; ++h) {
    if (!round.Card_Sw[RoundAt(h)]) continue;
    const std::size_t i = RoundAt(5 * h + p);
    // Releasing a hold clears only the flag; the other hands keep the card already copied.
    if (held) round.PlayerCi[i] = round.PlayerCi[RoundAt(p)];
    round.IsCardHold[i] = held;
  }
}

std::array<Card, 5> DealtHand(const PokerRound& round) {
  return {round.AllPa[0], round.AllPa[1], round.AllPa[2], round.AllPa[3], round.AllPa[4]};
}

std::int64_t DrawnHandsWin(const PokerRound& round, const PayTable& rates) {
  std::int64_t win = 0;
  for (int h = 0; h < PokerRound::kHands; ++h) {
    if (round.Card_Sw[RoundAt(h)])
      win += HandPay(rates, PK5_Data::FindPaType(h, std::span<const Card>(round.PlayerCi)),
                     round.TotalBet);
  }
  return win;
}

}  // namespace pa
