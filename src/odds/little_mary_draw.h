#pragma once

// What one Little Mary result draw does, read off the machine's own rule code by walking
// every path of its random draws (see DrawTree): in each state of the three countdowns, the
// chance of a big bar, a small bar, a train or an ordinary result and what each countdown
// does; and for each kind of result, the average pay per credit staked on each symbol
// (lamps, trains, send lights and both multipliers) and the chance of a once-more lamp.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "little_mary/ma_li_data01.h"
#include "shell/odds_config.h"

namespace pa::odds {

enum ResultKind { kBigBar, kSmallBar, kTrain, kOrdinary, kResultKinds };
inline constexpr std::array<const char*, kResultKinds> kResultKindNames = {"big bar", "small bar",
                                                                           "train", "ordinary"};
inline constexpr std::array<const char*, kResultKinds> kResultKindKeys = {"big_bar", "small_bar",
                                                                          "train", "ordinary"};
enum Countdown { kBar500, kBar100, kTrainLight, kCountdowns };
enum class CountdownStep : std::uint8_t { kDown, kKept, kReloaded };

inline constexpr int kSymbols = 8;
inline constexpr int kDueCombos = 1 << kCountdowns;  // bit c set: countdown c is due

struct DrawBranch {
  double probability;
  ResultKind kind;
  std::array<CountdownStep, kCountdowns> steps;
};

struct LittleMaryDraw {
  // Values a countdown holds between draws run from 0 to its reload's top; due[c][v] says
  // whether value v forces its result.
  std::array<OddsRange, kCountdowns> reload{};
  std::array<std::vector<bool>, kCountdowns> due;
  std::array<std::vector<DrawBranch>, kDueCombos> branches;      // by which countdowns are due
  std::array<std::array<double, kSymbols>, kResultKinds> pay{};  // per credit on a symbol
  std::array<double, kResultKinds> once_more_low{};              // a free run on symbols 1..4
  std::array<double, kResultKinds> once_more_high{};             // a free run on symbols 5..8
  std::array<double, kResultKinds> pays_all_staked{};  // pays something, a credit on each symbol
};

// Reads the draw off the rule code; an error when the code does not draw as a countdown
// machine does (no value found for a kind of result, ...). The machine's records are left as
// they were.
struct LittleMaryDrawOrError {
  LittleMaryDraw draw;
  std::optional<std::string> error;
  std::int64_t rule_runs = 0;  // the reading's work: how often it ran the rule code
};
LittleMaryDrawOrError ReadLittleMaryDraw();

// The same reading in steps of a fixed number of runs of the rule code, so that a caller
// without threads keeps drawing frames between them. Each step runs on the reading's own copy
// of the machine's records and puts the game's back before it returns, so the game may use
// the machine between steps. Its draw is ReadLittleMaryDraw's.
class LittleMaryDrawReading {
 public:
  LittleMaryDrawReading();
  ~LittleMaryDrawReading();
  LittleMaryDrawReading(LittleMaryDrawReading&&) noexcept;
  LittleMaryDrawReading& operator=(LittleMaryDrawReading&&) noexcept;

  // Runs the next piece of the reading; false once it is whole.
  bool Step();
  const LittleMaryDrawOrError& Result() const;
  LittleMaryDrawOrError TakeResult();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pa::odds
