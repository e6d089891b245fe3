#pragma once

// The Little Mary machine's exact long-run return. Its three countdowns make the result draws
// a Markov chain; the chain's stationary law, with the free runs that once-more lamps start
// (which stake nothing and keep half of the stakes), gives the share of draws of each kind
// and what they pay per credit staked.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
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
  enum class Solving { kAtOnce, kInSteps };
  // Solves the law at once, or leaves it to SolveStep.
  explicit LittleMaryChain(LittleMaryDraw draw, Solving solving = Solving::kAtOnce);

  // Does the next piece of the solve, a bounded amount of work; false once the law is settled
  // or Error() says why it cannot be.
  bool SolveStep();
  // What kept the law from being solved (the countdowns do not run as a countdown machine's).
  const std::optional<std::string>& Error() const { return error_; }
  // The return for a stake pattern (at least one credit staked).
  LittleMaryReturn Evaluate(const LittleMaryStakes& stakes) const;
  // The long-run share of draws that pay something with a credit on every symbol.
  double PayingShareAllStaked() const;
  // The same from what Evaluate gave with a credit on every symbol.
  double PayingShareOf(const LittleMaryReturn& all_staked) const;

  int Iterations() const { return iterations_; }
  double Residual() const { return residual_; }  // the last pass's change of the law, L1
  const LittleMaryDraw& Draw() const { return draw_; }

  // Evaluate in steps of bounded work; its return is Evaluate's. The chain must be solved and
  // outlive it.
  class Evaluation {
   public:
    Evaluation(const LittleMaryChain& chain, const LittleMaryStakes& stakes);
    // Does the next piece; false once the return is whole.
    bool Step();
    const LittleMaryReturn& Result() const { return result_; }

   private:
    void StartRound();
    void EndRound();
    void Tally();

    const LittleMaryChain& chain_;
    LittleMaryReturn result_;
    std::array<double, kResultKinds> to_low_{}, to_high_{};
    // The law's mass in a free run on each half, and the next round's, made from the mass
    // of the draws in which the half was staked.
    std::vector<double> free_low_, free_high_, next_low_, next_high_, not_high_, not_low_;
    int round_ = 0;
    std::size_t next_move_ = 0;  // of the round's two passes over the moves
    bool done_ = false;
  };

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
  enum class Stage { kPlan, kLaw, kSettled };
  std::size_t StateCount() const { return sizes_[0] * sizes_[1] * sizes_[2]; }
  void PlanStates(std::size_t from, std::size_t to);
  void StartLaw();
  void StartLawPass();
  void EndLawPass();
  void SpreadInto(std::uint32_t spread, double mass, std::vector<double>& out) const;
  // out(s') += in(s) × P(branch) × weight[kind of branch], over the moves [from, to).
  void Propagate(std::size_t from, std::size_t to, const std::vector<double>& in,
                 const std::array<double, kResultKinds>& weight, std::vector<double>& out) const;

  LittleMaryDraw draw_;
  std::array<std::size_t, kCountdowns> sizes_{};
  std::vector<int> combo_of_state_;
  std::vector<Move> moves_;                          // by state, highest big-bar countdown first
  std::vector<std::vector<std::uint32_t>> spreads_;  // the states each spread reaches
  std::vector<double> law_;  // the stationary law of the countdowns before a draw
  std::optional<std::string> error_;
  int iterations_ = 0;
  double residual_ = 0;
  int most_iterations_ = 0;       // of the law, as its work allows
  int most_free_run_rounds_ = 0;  // of an evaluation's free runs, likewise

  // The solve in hand.
  Stage stage_ = Stage::kPlan;
  std::size_t next_state_ = 0;                                      // to plan
  std::unordered_map<std::uint64_t, std::uint32_t> spread_of_key_;  // while planning
  std::size_t next_move_ = 0;                                       // of the law's pass
  std::vector<double> cycle_, next_law_, next_cycle_;
  double best_residual_ = 2;
  int passes_since_best_ = 0;
};

// The chain's solve and its return with a credit on every symbol (what the help pages show),
// in steps of bounded work on this thread, so that a caller without threads keeps drawing
// frames between them. Its figures are those of the chain solved at once.
class LittleMarySolve {
 public:
  explicit LittleMarySolve(LittleMaryDraw draw);
  LittleMarySolve(const LittleMarySolve&) = delete;
  LittleMarySolve& operator=(const LittleMarySolve&) = delete;

  // Does the next piece of work; false once the figures are whole (or the chain's Error).
  bool Step();
  const LittleMaryChain& Chain() const { return chain_; }
  // With a credit on every symbol, once the steps are done without an error.
  const LittleMaryReturn& AllStaked() const { return evaluation_->Result(); }

 private:
  LittleMaryChain chain_;
  std::optional<LittleMaryChain::Evaluation> evaluation_;
};

}  // namespace pa::odds
