/*
 * Classifies a final five-card hand and names its type under a rule whose lowest paying pair can
 * move. HandTypeOf asks the machine's classifier first and keeps its answer for types above 1.
 * Types 0 and 1 are settled again by the pair's rank, and only when the rule departs from the
 * machine's.
 */
#include "odds/poker_rule.h"

#include "odds/card_index.h"
#include "poker/pk5_data.h"

namespace pa::odds {
namespace {

constexpr std::array<const char*, 14> kRankNames = {"",  "A", "2", "3",  "4", "5", "6",
                                                    "7", "8", "9", "10", "J", "Q", "K"};

// An Ace is rank 1 but counts above the King: with pair_from 11, a pair of Aces (14) pays and a
// pair of 10s does not.
constexpr int HighOrder(int rank) { return rank == 1 ? 14 : rank; }

// The rank of the only pair when the five cards are one pair and nothing more; 0 otherwise.
int SinglePairRank(const std::array<int, 5>& cards) {
  std::array<int, 14> counts{};
  for (int card : cards) ++counts[static_cast<std::size_t>(RankOf(card))];
  int pair_rank = 0;
  for (int rank = 1; rank <= 13; ++rank) {
    const int count = counts[static_cast<std::size_t>(rank)];
    // Three of a kind or a second pair rules the hand out: 9 9 9 2 K returns 0 at rank 9.
    if (count > 2 || (count == 2 && pair_rank != 0)) return 0;
    if (count == 2) pair_rank = rank;
  }
  return pair_rank;
}

}  // namespace

std::string RankName(int rank) {
  return rank >= 1 && rank <= 13 ? kRankNames[static_cast<std::size_t>(rank)] : "?";
}

std::string HandTypeName(const PokerRule& rule, int type, int language) {
  if (type == 1 && rule.pair_from != kMachinePairFrom) {
    const std::string rank = RankName(rule.pair_from);
    return language == 0 ? "一對(" + rank + "↑)" : "Pair of " + rank + " or better";
  }
  if (type < 0 || type >= kHandTypes) return "?";
  const auto& names = language == 0 ? PK5_Data::WinType_C : PK5_Data::WinType_E;
  return std::string(names[static_cast<std::size_t>(type)]);
}

int HandTypeOf(const PokerRule& rule, const std::array<int, 5>& cards) {
  std::array<Card, 5> hand;
  for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = Card::FromIndex(cards[i]);
  const int type = PK5_Data::FindPaType(0, hand);
  if (rule.pair_from == kMachinePairFrom || type > 1) return type;
  const int pair_rank = SinglePairRank(cards);
  if (pair_rank == 0) return type;
  return HighOrder(pair_rank) >= HighOrder(rule.pair_from) ? 1 : 0;
}

}  // namespace pa::odds
