#include "odds/little_mary_exact.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace pa::odds {
namespace {

// The law is settled when a pass changes it by less than this (L1), or when passes stop
// making it any better: rounding keeps the change of a few hundred thousand states from
// going much below 1e-13.
constexpr double kSettled = 1e-14;
constexpr int kMostIterations = 20000;
constexpr int kPassesWithoutGain = 50;
constexpr std::size_t kMostStates = 4'000'000;  // about 0.5 GB of moves and laws
// A pass over the moves takes about a nanosecond a step of PassWork: the shipped rules make
// 10 million a pass, and the solve about two dozen passes, some 0.3 s. Larger chains are
// refused, and the passes of the law and of the free runs are bounded by their work, so
// every solve ends within about a second or two, whatever the countdowns.
constexpr double kMostPassWork = 3e7;
constexpr double kLawWork = 1.2e9;
constexpr double kFreeRunWork = 0.6e9;
constexpr int kMostFreeRunRounds = 100;  // each round shrinks the change about a hundredfold
// The work of a step: about 1 ms of planning, or about 2 ms of passes over the moves, so a
// page without threads keeps its frames short on a slow phone.
constexpr std::size_t kStatesPlannedPerStep = 12'500;
constexpr std::size_t kMovesPerStep = 300'000;

// Low is the first half of the symbols and high the second; each index picks one part of a combo's
// mass in Tally.
enum Mode { kPaid, kFreeLow, kFreeHigh, kModes };

// The work of one pass over the moves, known before they are planned: each state has a move
// per branch of its draw, and a move that reloads countdowns (but not the big-bar one, whose
// mass returns at the next pass's start) spreads over every value their reloads can take.
double PassWork(const LittleMaryDraw& draw) {
  std::array<std::array<double, 2>, kCountdowns> values{};  // of each countdown, not due / due
  for (std::size_t c = 0; c < kCountdowns; ++c) {
    for (const bool due : draw.due[c]) values[c][due ? 1 : 0] += 1;
  }
  double work = 0;
  for (std::size_t combo = 0; combo < kDueCombos; ++combo) {
    double states = 1;
    for (std::size_t c = 0; c < kCountdowns; ++c) states *= values[c][(combo >> c) & 1];
    for (const DrawBranch& b : draw.branches[combo]) {
      double spread = 1;
      for (std::size_t c = 1; c < kCountdowns; ++c) {
        const OddsRange& reload = draw.reload[c];
        if (b.steps[c] == CountdownStep::kReloaded) spread *= reload.hi - reload.lo + 1;
      }
      work += states * (b.steps[kBar500] == CountdownStep::kReloaded ? 1 : spread);
    }
  }
  return work;
}

// How many passes of pass_work fit in work, at least a few and at most `most`.
int PassesWithin(double work, double pass_work, int most) {
  constexpr int kFewest = 8;
  return static_cast<int>(
      std::clamp(work / std::max(pass_work, 1.0), double{kFewest}, static_cast<double>(most)));
}

double StakeOn(const LittleMaryStakes& stakes, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += stakes[i];
  return sum;
}

}  // namespace

LittleMaryChain::LittleMaryChain(LittleMaryDraw draw, Solving solving) : draw_(std::move(draw)) {
  for (std::size_t c = 0; c < kCountdowns; ++c) sizes_[c] = draw_.due[c].size();
  if (StateCount() > kMostStates) {
    error_ = "the countdowns' ranges make " + std::to_string(StateCount()) +
             " states; the exact solve takes at most " + std::to_string(kMostStates);
    stage_ = Stage::kSettled;
    return;
  }
  const double pass_work = PassWork(draw_);
  if (pass_work > kMostPassWork) {
    error_ = "the countdowns' ranges make " + std::to_string(std::llround(pass_work)) +
             " steps of work a pass over the chain; the exact solve takes at most " +
             std::to_string(std::llround(kMostPassWork)) + " (about a second in all)";
    stage_ = Stage::kSettled;
    return;
  }
  most_iterations_ = PassesWithin(kLawWork, pass_work, kMostIterations);
  most_free_run_rounds_ = PassesWithin(kFreeRunWork, 2 * pass_work, kMostFreeRunRounds);
  combo_of_state_.resize(StateCount());
  if (solving == Solving::kAtOnce) {
    while (SolveStep()) {
    }
  }
}

// False means settled, which covers failure too, so the caller has to look at the error as well. A
// planning call returns before the loop, so planning and passes do not share one budget.
bool LittleMaryChain::SolveStep() {
  if (stage_ == Stage::kPlan) {
    const std::size_t to = std::min(StateCount(), next_state_ + kStatesPlannedPerStep);
    PlanStates(next_state_, to);
    next_state_ = to;
    if (error_) {
      stage_ = Stage::kSettled;
    } else if (next_state_ == StateCount()) {
      StartLaw();
    }
    return stage_ != Stage::kSettled;
  }
  for (std::size_t budget = kMovesPerStep; budget > 0 && stage_ == Stage::kLaw;) {
    if (next_move_ == 0) StartLawPass();
    const std::size_t to = std::min(moves_.size(), next_move_ + budget);
    for (std::size_t i = next_move_; i < to; ++i) {
      const Move& m = moves_[i];
      // This reads the array the pass is still filling. The first countdown leads the state index,
      // and a move that does not reload it lowers it from any value above 0, so with the highest
      // states first all mass has reached m.from by now.
      const double mass = next_law_[m.from] * m.probability;
      if (mass == 0) continue;
      switch (m.target) {
        case Target::kState:
          next_law_[m.to] += mass;
          break;
        case Target::kSpread:
          SpreadInto(m.to, mass, next_law_);
          break;
        case Target::kCycle:
          // Mass going back up would land on states this pass has already read, so it waits here
          // for the next pass.
          next_cycle_[m.to] += mass;
          break;
      }
    }
    // Charging at least one keeps a pass without moves from looping for free.
    budget -= std::max<std::size_t>(to - next_move_, 1);
    next_move_ = to;
    if (next_move_ == moves_.size()) EndLawPass();
  }
  return stage_ != Stage::kSettled;
}

// Ranges have to come in ascending order without gaps, because moves are appended and StartLaw
// relies on their order.
void LittleMaryChain::PlanStates(std::size_t from_state, std::size_t to_state) {
  const std::size_t n1 = sizes_[1];
  const std::size_t nt = sizes_[2];
  const auto index = [&](const std::array<std::size_t, 3>& v) {
    return static_cast<std::uint32_t>((v[0] * n1 + v[1]) * nt + v[2]);
  };
  // One spread per set of reloaded countdowns and values of the others.
  for (std::size_t i = from_state; i < to_state; ++i) {
    // Undoes index. With n1 = 3 and nt = 4, the values 2, 1, 3 make (2 * 3 + 1) * 4 + 3 = 31, and
    // 31 gives back 31 / 12 = 2, 31 / 4 % 3 = 1 and 31 % 4 = 3.
    const std::array<std::size_t, 3> v = {i / (n1 * nt), i / nt % n1, i % nt};
    int combo = 0;
    for (std::size_t c = 0; c < kCountdowns; ++c) combo |= draw_.due[c][v[c]] ? 1 << c : 0;
    combo_of_state_[i] = combo;
    for (const DrawBranch& b : draw_.branches[static_cast<std::size_t>(combo)]) {
      // The single downward pass depends on this countdown moving, so a branch that keeps it stops
      // the planning.
      if (b.steps[kBar500] == CountdownStep::kKept) {
        error_ = "the big-bar countdown does not move on every draw";
        return;
      }
      std::array<std::size_t, 3> w{};
      unsigned set = 0;
      for (std::size_t c = 0; c < kCountdowns; ++c) {
        // A step down from 0 stays at 0, as the unsigned value would wrap. A reloaded countdown
        // gets 0 as a placeholder, so moves that differ only in its old value share one spread.
        w[c] = b.steps[c] == CountdownStep::kDown   ? (v[c] > 0 ? v[c] - 1 : 0)
               : b.steps[c] == CountdownStep::kKept ? v[c]
                                                    : 0;
        if (b.steps[c] == CountdownStep::kReloaded) set |= 1u << c;
      }
      Move move{static_cast<std::uint32_t>(i), index(w), Target::kState, b.kind, b.probability};
      if (set != 0) {
        // A reload of the first countdown decides the target even when others reload with it.
        move.target = (set & (1u << kBar500)) != 0 ? Target::kCycle : Target::kSpread;
        // The set has to be part of the key: a countdown that stepped down to 0 and one that
        // reloaded both show 0 in move.to.
        const std::uint64_t key = (std::uint64_t{set} << 32) | move.to;
        auto found = spread_of_key_.find(key);
        if (found == spread_of_key_.end()) {
          std::array<std::size_t, 3> from{}, to{};
          for (std::size_t c = 0; c < kCountdowns; ++c) {
            const bool reload = (set >> c) & 1;
            // Both ends are included, so a reload of 5 to 7 reaches three values, and a countdown
            // that is not reloaded loops once over its own value. The top must be below the
            // countdown's size; the reading sizes due as top + 1.
            from[c] = reload ? static_cast<std::size_t>(draw_.reload[c].lo) : w[c];
            to[c] = reload ? static_cast<std::size_t>(draw_.reload[c].hi) : w[c];
          }
          std::vector<std::uint32_t> reached;
          for (std::size_t a = from[0]; a <= to[0]; ++a) {
            for (std::size_t c1 = from[1]; c1 <= to[1]; ++c1) {
              for (std::size_t t = from[2]; t <= to[2]; ++t) reached.push_back(index({a, c1, t}));
            }
          }
          spreads_.push_back(std::move(reached));
          found =
              spread_of_key_.emplace(key, static_cast<std::uint32_t>(spreads_.size() - 1)).first;
        }
        // From here on the field is a place in spreads_, no longer a state.
        move.to = found->second;
      }
      moves_.push_back(move);
    }
  }
}

// Every value of a reload is equally likely: a mass of 0.6 over three states adds 0.2 to each.
void LittleMaryChain::SpreadInto(std::uint32_t spread, double mass,
                                 std::vector<double>& out) const {
  const auto& reached = spreads_[spread];
  const double share = mass / static_cast<double>(reached.size());
  for (std::uint32_t to : reached) out[to] += share;
}

// The big-bar countdown moves down by one on every draw but a big bar, which reloads it. So
// the mass that a big bar sends back up fixes the whole law in one pass from the highest
// countdown down (every other draw only moves mass lower), and the passes iterate on that
// returning mass alone, which settles within a few dozen passes.
void LittleMaryChain::StartLaw() {
  spread_of_key_ = {};
  // Planned in ascending order, the moves have to run from the highest state down.
  std::reverse(moves_.begin(), moves_.end());
  cycle_.assign(spreads_.size(), 0.0);
  std::size_t cycles = 0;
  // The first guess gives equal mass to each spread that a big-bar reload uses, 0.25 each if there
  // are four. The entry itself marks a spread as already counted.
  for (const Move& m : moves_) {
    if (m.target == Target::kCycle && cycle_[m.to] == 0) {
      cycle_[m.to] = 1;
      ++cycles;
    }
  }
  for (double& mass : cycle_) mass /= static_cast<double>(std::max<std::size_t>(cycles, 1));
  law_.assign(StateCount(), 0.0);
  iterations_ = 1;
  stage_ = Stage::kLaw;
}

void LittleMaryChain::StartLawPass() {
  next_law_.assign(StateCount(), 0.0);
  next_cycle_.assign(spreads_.size(), 0.0);
  for (std::uint32_t s = 0; s < cycle_.size(); ++s) {
    if (cycle_[s] > 0) SpreadInto(s, cycle_[s], next_law_);
  }
}

void LittleMaryChain::EndLawPass() {
  next_move_ = 0;
  const double total = std::accumulate(next_law_.begin(), next_law_.end(), 0.0);
  if (total <= 0) {
    error_ = "no mass reaches a big bar";
    stage_ = Stage::kSettled;
    return;
  }
  residual_ = 0;
  for (std::size_t i = 0; i < next_law_.size(); ++i) {
    next_law_[i] /= total;
    residual_ += std::abs(next_law_[i] - law_[i]);
  }
  for (double& mass : next_cycle_) mass /= total;
  std::swap(law_, next_law_);
  std::swap(cycle_, next_cycle_);
  if (residual_ < best_residual_) {
    best_residual_ = residual_;
    passes_since_best_ = 0;
  }
  if (residual_ < kSettled || ++passes_since_best_ > kPassesWithoutGain ||
      iterations_ == most_iterations_) {
    next_law_ = {};
    next_cycle_ = {};
    cycle_ = {};
    stage_ = Stage::kSettled;
    return;
  }
  ++iterations_;
}

// Unlike a law pass, this reads one array and writes another, so the order of moves does not
// matter and a big-bar reload can be spread straight away. The arrays in and out must differ.
void LittleMaryChain::Propagate(std::size_t from, std::size_t to, const std::vector<double>& in,
                                const std::array<double, kResultKinds>& weight,
                                std::vector<double>& out) const {
  for (std::size_t i = from; i < to; ++i) {
    const Move& m = moves_[i];
    const double mass = in[m.from] * m.probability * weight[m.kind];
    if (mass == 0) continue;
    if (m.target == Target::kState) {
      out[m.to] += mass;
    } else {
      SpreadInto(m.to, mass, out);
    }
  }
}

LittleMaryChain::Evaluation::Evaluation(const LittleMaryChain& chain,
                                        const LittleMaryStakes& stakes)
    : chain_(chain) {
  result_.stakes = stakes;
  done_ = chain.stage_ != Stage::kSettled || chain.error_.has_value();  // no law to weigh
  // A once-more lamp starts a free run only when the half of the stakes it keeps holds some.
  const bool low = StakeOn(stakes, 0, kSymbols / 2) >= 1;
  const bool high = StakeOn(stakes, kSymbols / 2, kSymbols) >= 1;
  for (std::size_t k = 0; k < kResultKinds; ++k) {
    to_low_[k] = low ? chain.draw_.once_more_low[k] : 0;
    to_high_[k] = high ? chain.draw_.once_more_high[k] : 0;
  }
  // With no free runs assumed, the first round treats the whole law as paid draws.
  free_low_.assign(chain.law_.size(), 0.0);
  free_high_.assign(chain.law_.size(), 0.0);
}

// A free run on one half follows a draw in which that half was staked: a paid draw, or a
// free run on the same half. Each round is two passes over the moves.
bool LittleMaryChain::Evaluation::Step() {
  const std::size_t moves = chain_.moves_.size();
  for (std::size_t budget = kMovesPerStep; budget > 0 && !done_;) {
    if (next_move_ == 0) StartRound();
    // The cursor covers the moves twice, first for low runs and then for high, and one piece may
    // span both. With 10 moves, a piece from 7 to 14 does moves 7 to 9 for low and 0 to 3 for
    // high.
    const std::size_t to = std::min(2 * moves, next_move_ + budget);
    if (next_move_ < moves) {
      chain_.Propagate(next_move_, std::min(to, moves), not_high_, to_low_, next_low_);
    }
    if (to > moves) {
      chain_.Propagate(std::max(next_move_, moves) - moves, to - moves, not_low_, to_high_,
                       next_high_);
    }
    budget -= std::max<std::size_t>(to - next_move_, 1);
    next_move_ = to;
    if (next_move_ == 2 * moves) EndRound();
  }
  return !done_;
}

void LittleMaryChain::Evaluation::StartRound() {
  const std::vector<double>& law = chain_.law_;
  not_high_.resize(law.size());
  not_low_.resize(law.size());
  // Both passes of a round work from the previous round's split. A state with law 0.01, low runs
  // 0.002 and high runs 0.001 has 0.009 with the low half staked and 0.008 with the high half.
  for (std::size_t i = 0; i < law.size(); ++i) {
    not_high_[i] = law[i] - free_high_[i];
    not_low_[i] = law[i] - free_low_[i];
  }
  next_low_.assign(law.size(), 0.0);
  next_high_.assign(law.size(), 0.0);
}

void LittleMaryChain::Evaluation::EndRound() {
  next_move_ = 0;
  double change = 0;
  for (std::size_t i = 0; i < free_low_.size(); ++i) {
    change += std::abs(next_low_[i] - free_low_[i]) + std::abs(next_high_[i] - free_high_[i]);
  }
  std::swap(free_low_, next_low_);
  std::swap(free_high_, next_high_);
  if (change < kSettled || ++round_ == chain_.most_free_run_rounds_) Tally();
}

void LittleMaryChain::Evaluation::Tally() {
  done_ = true;
  const LittleMaryDraw& draw = chain_.draw_;
  const LittleMaryStakes& stakes = result_.stakes;
  std::array<std::array<double, kModes>, kDueCombos> mass{};
  // Branches depend only on which countdowns are due, so states are first summed by combo.
  // Whatever is not a free run is a paid draw.
  for (std::size_t i = 0; i < chain_.law_.size(); ++i) {
    auto& m = mass[static_cast<std::size_t>(chain_.combo_of_state_[i])];
    m[kPaid] += chain_.law_[i] - free_low_[i] - free_high_[i];
    m[kFreeLow] += free_low_[i];
    m[kFreeHigh] += free_high_[i];
  }
  const auto pay_of = [&](ResultKind kind, std::size_t from, std::size_t to) {
    double pay = 0;
    for (std::size_t s = from; s < to; ++s) pay += stakes[s] * draw.pay[kind][s];
    return pay;
  };
  double staked = 0;
  std::array<double, kResultKinds> paid{};
  for (int combo = 0; combo < kDueCombos; ++combo) {
    const auto& m = mass[static_cast<std::size_t>(combo)];
    // Free runs cost nothing, so they add pay below but no stake here. With one credit on each of
    // 8 symbols and 0.9 of the draws paid, the stake is 7.2 per draw.
    staked += m[kPaid] * StakeOn(stakes, 0, kSymbols);
    result_.free_run_share += m[kFreeLow] + m[kFreeHigh];
    for (const DrawBranch& b : draw.branches[static_cast<std::size_t>(combo)]) {
      result_.kind_share[b.kind] += b.probability * (m[kPaid] + m[kFreeLow] + m[kFreeHigh]);
      paid[b.kind] += b.probability * (m[kPaid] * pay_of(b.kind, 0, kSymbols) +
                                       m[kFreeLow] * pay_of(b.kind, 0, kSymbols / 2) +
                                       m[kFreeHigh] * pay_of(b.kind, kSymbols / 2, kSymbols));
    }
  }
  // Without a stake there is nothing to divide by; the kind and free-run shares are already filled
  // in.
  if (staked <= 0) return;
  for (std::size_t k = 0; k < kResultKinds; ++k) {
    result_.return_by_kind[k] = paid[k] / staked;
    result_.return_per_credit += result_.return_by_kind[k];
  }
}

LittleMaryReturn LittleMaryChain::Evaluate(const LittleMaryStakes& stakes) const {
  Evaluation evaluation(*this, stakes);
  while (evaluation.Step()) {
  }
  return evaluation.Result();
}

double LittleMaryChain::PayingShareAllStaked() const {
  LittleMaryStakes every{};
  every.fill(1);
  return PayingShareOf(Evaluate(every));
}

// The argument has to come from one credit on each symbol, the stakes with which pays_all_staked
// was read.
double LittleMaryChain::PayingShareOf(const LittleMaryReturn& all_staked) const {
  double share = 0;
  for (std::size_t k = 0; k < kResultKinds; ++k)
    share += all_staked.kind_share[k] * draw_.pays_all_staked[k];
  return share;
}

LittleMarySolve::LittleMarySolve(LittleMaryDraw draw)
    : chain_(std::move(draw), LittleMaryChain::Solving::kInSteps) {}

bool LittleMarySolve::Step() {
  if (!evaluation_) {
    // A chain that still has work returns true here, and a failed one returns false on this and
    // later calls. Only a settled law goes on to the evaluation, which would otherwise be done
    // from the start.
    if (chain_.SolveStep() || chain_.Error()) return !chain_.Error();
    LittleMaryStakes every{};
    every.fill(1);
    evaluation_.emplace(chain_, every);
    return true;
  }
  return evaluation_->Step();
}

}  // namespace pa::odds
