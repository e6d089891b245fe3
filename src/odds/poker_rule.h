#pragma once

// What decides a final poker hand's pay: the machine's hand types and a paytable, with the
// lowest paying pair as a choice so that other tables (pairs from Jacks, ...) can be studied.
#include <array>
#include <cstdint>
#include <string>

#include "poker/pay_table.h"
#include "shell/odds_config.h"

namespace pa::odds {

inline constexpr int kHandTypes = 10;       // 0 a lost hand, 1..9 as the machine numbers them
inline constexpr int kMachinePairFrom = 7;  // the machine pays a pair of 7s or better

struct PokerRule {
  PayTable rates = ActiveOdds().poker.paytable;
  int pair_from = kMachinePairFrom;  // rank 1..13 (1 Ace, counted high) of the lowest paying pair
};

// The machine's type of five cards (0..51 each) under the rule: its own classifier, with a
// single pair paying from rule.pair_from up.
int HandTypeOf(const PokerRule& rule, const std::array<int, 5>& cards);

// A rank as cards show it: A, 2..10, J, Q, K ("?" for no rank).
std::string RankName(int rank);
// The type's name in the machine's words (language 0 Traditional Chinese, else English),
// naming the lowest pair when the rule pays pairs from another rank.
std::string HandTypeName(const PokerRule& rule, int type, int language);

// The pay of type t per unit bet.
inline std::int64_t PayOf(const PokerRule& rule, int type) { return HandPay(rule.rates, type, 1); }

}  // namespace pa::odds
