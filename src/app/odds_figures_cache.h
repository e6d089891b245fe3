#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "shell/odds_config.h"
#include "shell/odds_figures.h"

namespace pa {

class TaskRunner;

// Works out the help pages' odds figures from the active odds table with the workbench's
// solvers, on the background runner, once per table in the process: nothing is done until a
// help page asks, and every ask returns at once the first time, so the page shows that it is
// working before any long step. Without threads the runner's slices run from the asks; the
// solves go in steps of a few hundredths of a second, one a slice, so the page keeps drawing
// meanwhile.
// Reading the Little Mary draw off the rule code runs the machine's own records, so it is done
// on this thread, a step of the same size an ask; only the solve that follows goes to the
// runner.
class OddsFiguresCache final : public OddsFiguresSource {
 public:
  // Installs itself as the help pages' source.
  explicit OddsFiguresCache(const OddsConfig& odds);
  ~OddsFiguresCache() override;
  OddsFiguresCache(const OddsFiguresCache&) = delete;
  OddsFiguresCache& operator=(const OddsFiguresCache&) = delete;

  LittleMaryFigures LittleMary() override;
  PokerFigures Poker() override;

 private:
  struct Work;
  bool RunNext();
  // Starts the work or runs a slice of it; whether its results may be read now.
  bool Settled(std::atomic<bool>& wanted);
  // Reads the draw from the second ask on, a step each, so that the first shows the page
  // working; whether it is there to solve (not yet, or the rules have none).
  bool DrawRead();

  OddsConfig odds_;
  std::unique_ptr<Work> work_;
  int draw_asks_ = 0;
  std::atomic<bool> little_mary_wanted_{false};
  std::atomic<bool> poker_wanted_{false};
  std::unique_ptr<TaskRunner> runner_;  // last: it stops before the work goes
};

}  // namespace pa
