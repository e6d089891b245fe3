#pragma once

#include <optional>
#include <vector>

#include "shell/gamble_figures.h"

namespace pa {

// The trainer's gamble figures from the workbench, each worked out once, at its first ask, on
// this thread: both are a few closed sums or a walk over a handful of draws, well inside a
// frame. The double-up's depend on the active odds table (its level bonus), read when made.
class GambleFiguresCache final : public GambleFiguresSource {
 public:
  // Installs itself as the screens' source.
  GambleFiguresCache();
  ~GambleFiguresCache() override;
  GambleFiguresCache(const GambleFiguresCache&) = delete;
  GambleFiguresCache& operator=(const GambleFiguresCache&) = delete;

  std::vector<DoubleUpBetFigures> DoubleUp() override;
  std::vector<GambleStepFigures> LittleMaryGamble() override;

 private:
  std::optional<std::vector<DoubleUpBetFigures>> double_up_;
  std::optional<std::vector<GambleStepFigures>> little_mary_;
};

}  // namespace pa
