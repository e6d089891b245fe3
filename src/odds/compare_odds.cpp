/*
 * Tries each bet on all 52 cards through the machine's own rule, then derives the chances and
 * values of a run through the levels from the number of winning cards.
 */
#include "odds/compare_odds.h"

#include <algorithm>
#include <cmath>

#include "poker/pk5_data.h"
#include "shell/odds_config.h"

namespace pa::odds {

std::array<CompareBet, kCompareBetTypes> CompareOdds() {
  std::array<CARDINFO, 52> deck;
  PK5_Data::InitCard(deck);
  std::array<CompareBet, kCompareBetTypes> bets{};
  for (int c = 1; c <= kCompareBetTypes; ++c) {
    CompareBet& bet = bets[static_cast<std::size_t>(c - 1)];
    bet.c_type = c;
    double paid = 0;
    for (const CARDINFO& card : deck) {
      const int multiplier = CompareMultiplier(c, card);
      paid += multiplier;
      if (multiplier > 0) {
        ++bet.winning_cards;
        // Keeps the multiplier of the last winning card, so all_levels_multiple relies on a bet
        // paying the same on each card it wins.
        bet.multiplier = multiplier;
      }
    }
    const double cards = static_cast<double>(deck.size());
    bet.return_per_level = paid / cards;
    double pass = 1;
    for (int level = 0; level < kCompareLevels; ++level) {
      // Each level won uses up a winning card: 26 winners give 26/52, then 25/51, about 0.245 for
      // two levels. The max stops the chance at zero once the winners run out.
      pass *= std::max(0, bet.winning_cards - level) / (cards - level);
      bet.pass[static_cast<std::size_t>(level)] = pass;
    }
    bet.all_levels_multiple = pass * std::pow(bet.multiplier, kCompareLevels);
    bet.bonus_value = pass * static_cast<double>(ActiveOdds().double_up.level_bonus);
    // Trying is worth more while multiple * stake + bonus_value > stake.
    bet.break_even_stake =
        bet.all_levels_multiple < 1 ? bet.bonus_value / (1 - bet.all_levels_multiple) : 0;
  }
  return bets;
}

}  // namespace pa::odds
