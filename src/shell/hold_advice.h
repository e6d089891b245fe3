#pragma once

// The exact value of every hold of the hand on the table, for the poker screen's coach. The
// app installs the source, which builds its table away from the frame; the screen only asks.
#include <array>
#include <cstdint>
#include <string>

#include "shell/odds_figures.h"

namespace pa {

inline constexpr int kAdvisedHolds = 32;

struct HoldOption {
  int hold = 0;            // bit p set: place p of the hand (0..4, left to right) is kept
  std::int64_t pay = 0;    // the pays per unit bet of every draw to the hold, added up
  std::int64_t draws = 1;  // the number of those draws
  double Value() const { return static_cast<double>(pay) / static_cast<double>(draws); }
};

struct HoldAdvice {
  FiguresState state = FiguresState::kUnavailable;
  std::array<HoldOption, kAdvisedHolds> holds{};  // best first

  bool Ready() const { return state == FiguresState::kReady; }
  const HoldOption& Best() const { return holds[0]; }
  // The hold's entry (every hold has one once ready).
  const HoldOption& Of(int hold) const;
  // What the hold gives up against the best per unit bet: 0 for a best hold.
  double CostOf(int hold) const;
};

using AdvicePaytable = std::array<std::int32_t, 9>;  // pair .. royal, per unit bet
using AdviceCards = std::array<int, 5>;              // 0..51: (rank - 1) * 4 + suit - 1

class HoldAdviceSource {
 public:
  virtual ~HoldAdviceSource() = default;
  // Starts building the paytable's table if it is not there yet (without threads, does its
  // next step); returns at once. The screen calls it each frame to have the table early.
  virtual void Prepare(const AdvicePaytable& paytable) = 0;
  // The holds of the cards under the paytable: working while the table is being built,
  // unavailable for cards that are not five different cards.
  virtual HoldAdvice Advise(const AdvicePaytable& paytable, const AdviceCards& cards) = 0;
};

// The source the current game's screens ask (none: no advice). Not owned.
void SetHoldAdviceSource(HoldAdviceSource* source);
void PrepareHoldAdvice(const AdvicePaytable& paytable);
HoldAdvice AskHoldAdvice(const AdvicePaytable& paytable, const AdviceCards& cards);

// A value per unit bet as the coach shows it: "1.5365".
std::string AdviceValueText(double value);

}  // namespace pa
