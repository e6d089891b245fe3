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
// help page asks. Without threads the runner's slices run from the asks, so a page shows that
// it is working before the one long slice runs.
class OddsFiguresCache final : public OddsFiguresSource {
 public:
  // Reads the Little Mary draw off the rule code now: it runs the machine's records, so it
  // must come before they start. Installs itself as the help pages' source.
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

  OddsConfig odds_;
  std::unique_ptr<Work> work_;
  std::atomic<bool> little_mary_wanted_{false};
  std::atomic<bool> poker_wanted_{false};
  std::unique_ptr<TaskRunner> runner_;  // last: it stops before the work goes
};

}  // namespace pa
