#pragma once

// What the machines' help pages show of their odds, worked out from the active odds table away
// from the frame. The app installs the source; the machines only ask it.
#include <array>
#include <string>

namespace pa {

enum class FiguresState { kWorking, kReady, kUnavailable };

struct LittleMaryFigures {
  FiguresState state = FiguresState::kUnavailable;
  // Long-run shares of all runs: big bar, small bar, train, ordinary.
  std::array<double, 4> kind_share{};
  double win_share = 0;          // runs that pay something, one credit on every symbol
  double return_per_credit = 0;  // one credit on every symbol
};

struct PokerFigures {
  FiguresState state = FiguresState::kUnavailable;
  std::array<double, 10> type_chance{};  // final hand types 0..9 under the best holds
  std::string return_text;               // per unit bet, rounded in whole numbers
};

class OddsFiguresSource {
 public:
  virtual ~OddsFiguresSource() = default;
  // Each asks for the figures: the first ask starts the work, later ones say how it goes.
  virtual LittleMaryFigures LittleMary() = 0;
  virtual PokerFigures Poker() = 0;
};

// The source the current game's help pages ask (none: the figures are unavailable). Not owned.
void SetOddsFiguresSource(OddsFiguresSource* source);
LittleMaryFigures AskLittleMaryFigures();
PokerFigures AskPokerFigures();

// A share as a percentage with the given decimals: "3.7351%".
std::string PercentText(double share, int decimals);
// A figure with the given decimals: "8.2089".
std::string DecimalText(double value, int decimals);

}  // namespace pa
