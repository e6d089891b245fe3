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
constexpr int kMostFreeRunRounds = 100;         // each round shrinks the change about a hundredfold

enum Mode { kPaid, kFreeLow, kFreeHigh, kModes };

double StakeOn(const LittleMaryStakes& stakes, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += stakes[i];
  return sum;
}

}  // namespace

LittleMaryChain::LittleMaryChain(LittleMaryDraw draw) : draw_(std::move(draw)) {
  for (std::size_t c = 0; c < kCountdowns; ++c) sizes_[c] = draw_.due[c].size();
  if (StateCount() > kMostStates) {
    error_ = "the countdowns' ranges make " + std::to_string(StateCount()) +
             " states; the exact solve takes at most " + std::to_string(kMostStates);
    return;
  }
  combo_of_state_.resize(StateCount());
  for (std::size_t i = 0; i < StateCount(); ++i) {
    const std::size_t v[3] = {i / (sizes_[1] * sizes_[2]), i / sizes_[2] % sizes_[1],
                              i % sizes_[2]};
    int combo = 0;
    for (std::size_t c = 0; c < kCountdowns; ++c) combo |= draw_.due[c][v[c]] ? 1 << c : 0;
    combo_of_state_[i] = combo;
  }
  PlanMoves();
  if (!error_) SolveLaw();
}

void LittleMaryChain::PlanMoves() {
  const std::size_t n1 = sizes_[1];
  const std::size_t nt = sizes_[2];
  const auto index = [&](const std::array<std::size_t, 3>& v) {
    return static_cast<std::uint32_t>((v[0] * n1 + v[1]) * nt + v[2]);
  };
  // One spread per set of reloaded countdowns and values of the others.
  std::unordered_map<std::uint64_t, std::uint32_t> spread_of_key;
  for (std::size_t i = 0; i < StateCount(); ++i) {
    const std::array<std::size_t, 3> v = {i / (n1 * nt), i / nt % n1, i % nt};
    for (const DrawBranch& b : draw_.branches[static_cast<std::size_t>(combo_of_state_[i])]) {
      if (b.steps[kBar500] == CountdownStep::kKept) {
        error_ = "the big-bar countdown does not move on every draw";
        return;
      }
      std::array<std::size_t, 3> w{};
      unsigned set = 0;
      for (std::size_t c = 0; c < kCountdowns; ++c) {
        w[c] = b.steps[c] == CountdownStep::kDown   ? (v[c] > 0 ? v[c] - 1 : 0)
               : b.steps[c] == CountdownStep::kKept ? v[c]
                                                    : 0;
        if (b.steps[c] == CountdownStep::kReloaded) set |= 1u << c;
      }
      Move move{static_cast<std::uint32_t>(i), index(w), Target::kState, b.kind, b.probability};
      if (set != 0) {
        move.target = (set & (1u << kBar500)) != 0 ? Target::kCycle : Target::kSpread;
        const std::uint64_t key = (std::uint64_t{set} << 32) | move.to;
        auto found = spread_of_key.find(key);
        if (found == spread_of_key.end()) {
          std::array<std::size_t, 3> from{}, to{};
          for (std::size_t c = 0; c < kCountdowns; ++c) {
            const bool reload = (set >> c) & 1;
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
          found = spread_of_key.emplace(key, static_cast<std::uint32_t>(spreads_.size() - 1)).first;
        }
        move.to = found->second;
      }
      moves_.push_back(move);
    }
  }
  std::reverse(moves_.begin(), moves_.end());
}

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
void LittleMaryChain::SolveLaw() {
  std::vector<double> cycle(spreads_.size(), 0.0);
  std::size_t cycles = 0;
  for (const Move& m : moves_) {
    if (m.target == Target::kCycle && cycle[m.to] == 0) {
      cycle[m.to] = 1;
      ++cycles;
    }
  }
  for (double& mass : cycle) mass /= static_cast<double>(std::max<std::size_t>(cycles, 1));
  law_.assign(StateCount(), 0.0);
  double best = 2;
  int since_best = 0;
  for (iterations_ = 1; iterations_ <= kMostIterations; ++iterations_) {
    std::vector<double> law(StateCount(), 0.0);
    std::vector<double> next_cycle(spreads_.size(), 0.0);
    for (std::uint32_t s = 0; s < cycle.size(); ++s) {
      if (cycle[s] > 0) SpreadInto(s, cycle[s], law);
    }
    for (const Move& m : moves_) {
      const double mass = law[m.from] * m.probability;
      if (mass == 0) continue;
      switch (m.target) {
        case Target::kState:
          law[m.to] += mass;
          break;
        case Target::kSpread:
          SpreadInto(m.to, mass, law);
          break;
        case Target::kCycle:
          next_cycle[m.to] += mass;
          break;
      }
    }
    const double total = std::accumulate(law.begin(), law.end(), 0.0);
    if (total <= 0) {
      error_ = "no mass reaches a big bar";
      return;
    }
    residual_ = 0;
    for (std::size_t i = 0; i < law.size(); ++i) {
      law[i] /= total;
      residual_ += std::abs(law[i] - law_[i]);
    }
    for (double& mass : next_cycle) mass /= total;
    law_ = std::move(law);
    cycle = std::move(next_cycle);
    if (residual_ < best) {
      best = residual_;
      since_best = 0;
    }
    if (residual_ < kSettled || ++since_best > kPassesWithoutGain) break;
  }
}

std::vector<double> LittleMaryChain::Propagate(
    const std::vector<double>& in, const std::array<double, kResultKinds>& weight) const {
  std::vector<double> out(in.size(), 0.0);
  for (const Move& m : moves_) {
    const double mass = in[m.from] * m.probability * weight[m.kind];
    if (mass == 0) continue;
    if (m.target == Target::kState) {
      out[m.to] += mass;
    } else {
      SpreadInto(m.to, mass, out);
    }
  }
  return out;
}

LittleMaryReturn LittleMaryChain::Evaluate(const LittleMaryStakes& stakes) const {
  LittleMaryReturn result;
  result.stakes = stakes;
  // A once-more lamp starts a free run only when the half of the stakes it keeps holds some.
  const bool low = StakeOn(stakes, 0, kSymbols / 2) >= 1;
  const bool high = StakeOn(stakes, kSymbols / 2, kSymbols) >= 1;
  std::array<double, kResultKinds> to_low{}, to_high{};
  for (std::size_t k = 0; k < kResultKinds; ++k) {
    to_low[k] = low ? draw_.once_more_low[k] : 0;
    to_high[k] = high ? draw_.once_more_high[k] : 0;
  }
  // A free run on one half follows a draw in which that half was staked: a paid draw, or a
  // free run on the same half.
  std::vector<double> free_low(law_.size(), 0.0), free_high(law_.size(), 0.0);
  for (int round = 0; round < kMostFreeRunRounds; ++round) {
    std::vector<double> not_high(law_.size()), not_low(law_.size());
    for (std::size_t i = 0; i < law_.size(); ++i) {
      not_high[i] = law_[i] - free_high[i];
      not_low[i] = law_[i] - free_low[i];
    }
    std::vector<double> next_low = Propagate(not_high, to_low);
    std::vector<double> next_high = Propagate(not_low, to_high);
    double change = 0;
    for (std::size_t i = 0; i < law_.size(); ++i) {
      change += std::abs(next_low[i] - free_low[i]) + std::abs(next_high[i] - free_high[i]);
    }
    free_low = std::move(next_low);
    free_high = std::move(next_high);
    if (change < kSettled) break;
  }

  std::array<std::array<double, kModes>, kDueCombos> mass{};
  for (std::size_t i = 0; i < law_.size(); ++i) {
    auto& m = mass[static_cast<std::size_t>(combo_of_state_[i])];
    m[kPaid] += law_[i] - free_low[i] - free_high[i];
    m[kFreeLow] += free_low[i];
    m[kFreeHigh] += free_high[i];
  }
  const auto pay_of = [&](ResultKind kind, std::size_t from, std::size_t to) {
    double pay = 0;
    for (std::size_t s = from; s < to; ++s) pay += stakes[s] * draw_.pay[kind][s];
    return pay;
  };
  double staked = 0;
  std::array<double, kResultKinds> paid{};
  for (int combo = 0; combo < kDueCombos; ++combo) {
    const auto& m = mass[static_cast<std::size_t>(combo)];
    staked += m[kPaid] * StakeOn(stakes, 0, kSymbols);
    result.free_run_share += m[kFreeLow] + m[kFreeHigh];
    for (const DrawBranch& b : draw_.branches[static_cast<std::size_t>(combo)]) {
      result.kind_share[b.kind] += b.probability * (m[kPaid] + m[kFreeLow] + m[kFreeHigh]);
      paid[b.kind] += b.probability * (m[kPaid] * pay_of(b.kind, 0, kSymbols) +
                                       m[kFreeLow] * pay_of(b.kind, 0, kSymbols / 2) +
                                       m[kFreeHigh] * pay_of(b.kind, kSymbols / 2, kSymbols));
    }
  }
  if (staked <= 0) return result;
  for (std::size_t k = 0; k < kResultKinds; ++k) {
    result.return_by_kind[k] = paid[k] / staked;
    result.return_per_credit += result.return_by_kind[k];
  }
  return result;
}

double LittleMaryChain::PayingShareAllStaked() const {
  LittleMaryStakes every{};
  every.fill(1);
  const LittleMaryReturn all = Evaluate(every);
  double share = 0;
  for (std::size_t k = 0; k < kResultKinds; ++k)
    share += all.kind_share[k] * draw_.pays_all_staked[k];
  return share;
}

}  // namespace pa::odds
