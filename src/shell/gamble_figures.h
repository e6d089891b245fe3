#pragma once

// The figures the trainer shows beside the two gambles: the poker double-up's bets and the
// Little Mary big/small streak, worked out by the workbench from the active rules. The app
// installs the source; the screens only ask.
#include <vector>

namespace pa {

struct DoubleUpBetFigures {
  int c_type = 0;               // the bet, 1..8
  int multiplier = 0;           // what a right guess pays per credit staked
  double chance = 0;            // of a right guess at a level, the deck unseen
  double return_per_level = 0;  // per credit staked on one level
};

struct GambleStepFigures {
  double win_chance = 0;         // of a right guess at this streak level
  double return_per_credit = 0;  // gambling a credit of the win here; taking it keeps 1
};

class GambleFiguresSource {
 public:
  virtual ~GambleFiguresSource() = default;
  // The eight bets in order; empty when unavailable.
  virtual std::vector<DoubleUpBetFigures> DoubleUp() = 0;
  // By streak level from 0; empty when unavailable.
  virtual std::vector<GambleStepFigures> LittleMaryGamble() = 0;
};

// The source the current game's screens ask (none: no figures). Not owned.
void SetGambleFiguresSource(GambleFiguresSource* source);
std::vector<DoubleUpBetFigures> AskDoubleUpFigures();
std::vector<GambleStepFigures> AskLittleMaryGambleFigures();

}  // namespace pa
