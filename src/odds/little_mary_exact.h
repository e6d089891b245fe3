#pragma once

// The Little Mary machine's exact long-run return. Its three countdowns make the result draws
// a Markov chain; the chain's stationary law, with the free runs that once-more lamps start
// (which stake nothing and keep half of the stakes), gives the share of draws of each kind
// and what they pay per credit staked.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "odds/little_mary_draw.h"
#include "odds/little_mary_run.h"

namespace pa::odds {

struct LittleMaryReturn {
  LittleMaryStakes stakes{};
  double return_per_credit = 0;                       // won over staked, in the long run
  std::array<double, kResultKinds> return_by_kind{};  // the parts of it each kind pays
  std::array<double, kResultKinds> kind_share{};      // long-run share of all draws
  double free_run_share = 0;                          // draws that are free runs
};

class LittleMaryChain {
 public:
  explicit LittleMaryChain(LittleMaryDraw draw);

  // What kept the law from being solved (the countdowns do not run as a countdown machine's).
  const std::optional<std::string>& Error() const { return error_; }
  // The return for a stake pattern (at least one credit staked).
  LittleMaryReturn Evaluate(const LittleMaryStakes& stakes) const;
  // The long-run share of draws that pay something with a credit on every symbol.
  double PayingShareAllStaked() const;

  int Iterations() const { return iterations_; }
  double Residual() const { return residual_; }  // the last pass's change of the law, L1
  const LittleMaryDraw& Draw() const { return draw_; }

 private:
  // Where a branch of a draw from a state goes: to a state; spread over the reload ranges of
  // the countdowns it reloads; or, when it reloads the big-bar countdown, into the mass that
  // starts the next big-bar cycle.
  enum class Target : std::uint8_t { kState, kSpread, kCycle };
  struct Move {
    std::uint32_t from;
    std::uint32_t to;  // a state or a spread
    Target target;
    ResultKind kind;
    double probability;
  };
  std::size_t StateCount() const { return sizes_[0] * sizes_[1] * sizes_[2]; }
  void PlanMoves();
  void SolveLaw();
  void SpreadInto(std::uint32_t spread, double mass, std::vector<double>& out) const;
  // out(s') = Σ in(s) × P(branch) × weight[kind of branch], over every draw s → s'.
  std::vector<double> Propagate(const std::vector<double>& in,
                                const std::array<double, kResultKinds>& weight) const;

  LittleMaryDraw draw_;
  std::array<std::size_t, kCountdowns> sizes_{};
  std::vector<int> combo_of_state_;
  std::vector<Move> moves_;                          // by state, highest big-bar countdown first
  std::vector<std::vector<std::uint32_t>> spreads_;  // the states each spread reaches
  std::vector<double> law_;  // the stationary law of the countdowns before a draw
  std::optional<std::string> error_;
  int iterations_ = 0;
  double residual_ = 0;
};

}  // namespace pa::odds
