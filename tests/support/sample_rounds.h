#pragma once

// Rounds of both machines as their controllers record them, for the history tests and the
// screens that show them: a plain one and the longest a round can be.
#include "little_mary/ma_li_round_record.h"
#include "poker/poker_round_record.h"

namespace pa::test {

// One hand, bet 10: dealt A♠ K♠ 7♥ 7♦ 2♣, the pair of sevens held, drawn to three of a kind
// paying 30, then one double-up level on big won with K♥ (stake 90).
inline PokerRoundRecord OneHandPokerRound() {
  PokerRoundRecord round;
  round.bet = 10;
  round.dealt = {1, 13, 20, 33, 41};
  round.held = {false, false, true, true, false};
  round.hands = {{{5, 9, 20, 33, 46}, 3, 30}};
  round.double_up = {{1, 26, 5, true, 90}};
  round.taken = 90;
  return round;
}

// Five hands at 1,000,000 a hand, every hand paid in seven digits, and all five double-up
// levels on the widest bet names.
inline PokerRoundRecord LongestPokerRound() {
  PokerRoundRecord round;
  round.bet = 1000000;
  round.dealt = {10, 23, 36, 49, 11};
  round.held = {true, true, true, true, false};
  for (int h = 0; h < 5; ++h) round.hands.push_back({{10, 23, 36, 49, 12 + h}, 7, 2000000000});
  for (int level = 1; level <= 5; ++level) {
    const bool won = level < 5;
    round.double_up.push_back({level, 36, level % 2 == 0 ? 7 : 6, won, won ? 2000000000 : 0});
  }
  round.taken = 0;
  return round;
}

// One credit on Apple and 5 on Bell; the stop lamp Bell (lamp 10) paid 100 and sent two
// lights (Apple and Melon), then a big guess won (number 7), the win taken.
inline MaLiRoundRecord PlainMaLiRound() {
  MaLiRoundRecord round;
  round.stakes = {1, 0, 0, 5, 0, 0, 0, 0};
  round.runs = {{{{10, 100}}, {{1, 2}, {4, 0}}}};
  round.gamble = {{1, 7, true, 200}};
  round.taken = 200;
  return round;
}

// 99 on every symbol, a train with its five lamps, the most send lights, three once-more
// runs and a long gamble.
inline MaLiRoundRecord LongestMaLiRound() {
  MaLiRoundRecord round;
  round.stakes = {99, 99, 99, 99, 99, 99, 99, 99};
  MaLiRun train;
  for (int lamp : {11, 12, 13, 14, 15}) train.lit.push_back({lamp, 1999999});
  for (int lamp = 0; lamp < 14; ++lamp) train.sent.push_back({lamp, 1999999});
  round.runs = {train, {{{6, 0}}, {}}, {{{16, 3960}}, {}}, {{{18, 0}}, {}}};
  for (int g = 0; g < 12; ++g) {
    const bool won = g < 11;
    round.gamble.push_back({g % 2 + 1, g % 10, won, won ? 2000000000 : 0});
  }
  round.taken = 0;
  return round;
}

}  // namespace pa::test
