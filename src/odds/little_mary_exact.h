#pragma once

// The Little Mary machine's exact long-run return. Its three countdowns make the result draws
// a Markov chain; the chain's stationary law, with the free runs that once-more lamps start
// (which stake nothing and keep half of the stakes), gives the share of draws of each kind
// and what they pay per credit staked.
#include <array>
#include <cstdint>
#include <vector>

#include "odds/little_mary_draw.h"

namespace pa::odds {

using LittleMaryStakes = std::array<std::int32_t, kSymbols>;  // symbols 1..8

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

  // The return for a stake pattern (at least one credit staked).
  LittleMaryReturn Evaluate(const LittleMaryStakes& stakes) const;

  int Iterations() const { return iterations_; }
  double Residual() const { return residual_; }  // the last step's change of the law, L1
  const LittleMaryDraw& Draw() const { return draw_; }

 private:
  // One branch of a draw from a state: to a state, or (when countdowns are reloaded) to a
  // bucket that is spread over the reload ranges.
  struct Move {
    std::uint32_t from;
    std::uint32_t to;  // state, or bucket
    ResultKind kind;
    double probability;
  };
  struct Spread {
    std::uint32_t bucket;
    std::vector<std::uint32_t> to;  // each gets an equal share
  };
  std::size_t StateCount() const { return sizes_[0] * sizes_[1] * sizes_[2]; }
  void PlanMoves();
  // out(s') = Σ in(s) × P(branch) × weight[kind of branch], over every draw s → s'.
  std::vector<double> Propagate(const std::vector<double>& in,
                                const std::array<double, kResultKinds>& weight) const;

  LittleMaryDraw draw_;
  std::array<std::size_t, kCountdowns> sizes_{};
  std::vector<int> combo_of_state_;
  std::vector<Move> moves_;         // to states
  std::vector<Move> reload_moves_;  // to buckets
  std::vector<Spread> spreads_;
  std::vector<double> law_;  // the stationary law of the countdowns before a draw
  int iterations_ = 0;
  double residual_ = 0;
};

}  // namespace pa::odds
