#pragma once

#include <array>
#include <cstdint>

#include "poker/cardinfo.h"
#include "poker/compare_flow.h"
#include "poker/compare_rules.h"

namespace pa {

// One compare game's round, as data: where its flow stands, the deck it deals from (shuffled
// once a game) and how far it is dealt, the level, the chosen bet and what the guess won.
// The stake it plays on is PK5_Data::CompareScore, which the poker screen hands over; the
// rules below take it by reference. The cards the screen shows follow from the round
// (ShownHistoryRow, ShownCompareCard).
using CompareDeck = std::array<CARDINFO, 52>;

// The 52 cards in order, as PK5_Data::InitCard builds them.
CompareDeck OrderedCompareDeck();

struct CompareRound {
  CompareFlow Play_PA = CompareFlow::kNothing;
  CompareDeck AllPa = OrderedCompareDeck();  // a game shuffles it as it starts
  std::int32_t Lv = 1;                       // 1..5, 6 once the fifth level is passed
  std::int32_t c_inx = 0;         // deck position of the next card to deal, then the compare card
  std::int32_t c_inx1 = 0;        // history slot the next dealt card fills
  std::int32_t c_type = 0;        // chosen bet type 1..8, 0 = none
  std::int64_t Cmp_WinScore = 0;  // the level's gross win, then the net gain to count in
  std::int64_t NeedAddScore = 0;  // what is still to count into the stake

  bool operator==(const CompareRound&) const = default;
};

// A deck position beyond the last the game deals from: level 5 compares position 9.
inline constexpr std::int32_t kCompareDealtCards = kCompareLevels + kCompareHistoryCards;

// A new game's round: level 1, nothing dealt, chosen or won. The flow keeps its last state
// until the game starts dealing.
void RestartRound(CompareRound& round);

// The card at the deal position: the next history card while a row is dealt, then the card
// the guess is compared with.
const CARDINFO& CompareCard(const CompareRound& round);

struct DealtCard {
  int slot;  // 0..4 in the history row
  CARDINFO card;
};

// Deals the card at the deal position into the next history slot.
DealtCard DealHistoryCard(CompareRound& round);

// True once the row holds its fifth card; the next row is then dealt from its first slot.
bool FinishHistoryRow(CompareRound& round);

// Compares the chosen bet with the compare card: the gross win in Cmp_WinScore; a lost
// guess (or a stake of 0) takes the stake. True when the guess won.
bool JudgeGuess(CompareRound& round, std::int64_t& stake);

// The player collects a won level: what is still to count in is the net gain.
void CollectWin(CompareRound& round, std::int64_t stake);

// Moves one count-up chunk of the gain into the stake; true once all of it is counted.
bool CountUpStep(CompareRound& round, std::int64_t& stake);

// Ends a won level: the next level is dealt one card on, over the same deck. Passing the
// fifth adds the active odds' level bonus to the stake; true then.
bool EndLevel(CompareRound& round, std::int64_t& stake);

// The stake as it stands once every outcome already drawn is paid: a revealed card, a won
// level still to be collected or counted, the bonus of a fifth level won.
std::int64_t SettledCompareStake(const CompareRound& round, std::int64_t stake);

// What the history row shows: the Num of each face, 0 for a card face down.
std::array<std::int32_t, kCompareHistoryCards> ShownHistoryRow(const CompareRound& round);
// What the big card shows: the compare card's Num once revealed, else 0 (face down).
std::int32_t ShownCompareCard(const CompareRound& round);

}  // namespace pa
