#pragma once

// The poker coach's score: for the current (or last) poker visit and for all play, the holds
// chosen at a DRAW, how many were worth less than the best, and the value given up.
#include <cstdint>
#include <string>

namespace pa {

struct CoachFigures {
  std::int32_t decisions = 0;
  std::int32_t not_best = 0;
  std::int32_t hands = 0;     // the hands those holds were played in
  std::int32_t given_up = 0;  // per unit bet, in ten-thousandths, added up over the hands

  // The value given up per 100 hands, per unit bet ("1.25"); "-" before any hand.
  std::string GivenUpPer100Text() const;
};

struct CoachStatistics {
  CoachFigures visit;
  CoachFigures overall;
};

// As stored; a missing or negative figure reads as 0.
CoachStatistics LoadCoachStatistics();
// A poker visit begins: its figures back to 0.
void StartCoachVisit();
// One hold chosen at a DRAW for the hands in play, costing cost per unit bet a hand against
// the best (0: a best hold). Every figure stops at the 32-bit top; saves.
void RecordCoachDecision(double cost, int hands);
// Every figure back to 0; saves.
void ResetCoachStatistics();

}  // namespace pa
