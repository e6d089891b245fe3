/*
 * Answers a help page's request for odds in stages, each call returning either finished figures or
 * a working state. Figures known for the table are returned at once; otherwise the call moves the
 * work on, and the page has to ask again. For Little Mary the draw is first read on the calling
 * thread, then a solve goes to the runner; poker goes straight to the runner. The wanted flags
 * start a solve, an idle runner releases its result, and finished figures are kept for the whole
 * process, beyond the life of one cache.
 */
#include "app/odds_figures_cache.h"

#include <utility>
#include <vector>

#include "odds/draw_poker_exact.h"
#include "odds/little_mary_exact.h"
#include "platform/task_runner.h"

namespace pa {
namespace {

constexpr int kReturnDecimals = 10;

// Figures already worked out in this process, by the part of the table they depend on.
// Read and written on the main thread only.
template <class Key, class Figures>
struct KnownFigures {
  // A plain list searched from the front. A pointer from Find is good only until the next entry is
  // added, since growth may move the entries.
  std::vector<std::pair<Key, Figures>> entries;
  const Figures* Find(const Key& key) const {
    for (const auto& [k, figures] : entries) {
      if (k == key) return &figures;
    }
    return nullptr;
  }
};

KnownFigures<LittleMaryOdds, LittleMaryFigures>& KnownLittleMary() {
  static KnownFigures<LittleMaryOdds, LittleMaryFigures> known;
  return known;
}

KnownFigures<PayTable, PokerFigures>& KnownPoker() {
  static KnownFigures<PayTable, PokerFigures> known;
  return known;
}

LittleMaryFigures LittleMaryFiguresOf(const odds::LittleMarySolve& solve) {
  LittleMaryFigures figures;
  if (solve.Chain().Error()) return figures;  // unavailable
  const odds::LittleMaryReturn& all = solve.AllStaked();
  figures.state = FiguresState::kReady;
  for (std::size_t k = 0; k < figures.kind_share.size(); ++k)
    figures.kind_share[k] = all.kind_share[k];
  figures.win_share = solve.Chain().PayingShareOf(all);
  figures.return_per_credit = all.return_per_credit;
  return figures;
}

// Only the pay rates are replaced and the rest of the rule keeps its defaults, which is why the
// pay table alone can serve as the key for known poker figures.
odds::PokerRule RuleOf(const PayTable& paytable) {
  odds::PokerRule rule;
  rule.rates = paytable;
  return rule;
}

PokerFigures PokerFiguresOf(const odds::DrawPokerExact& exact) {
  PokerFigures figures;
  figures.state = FiguresState::kReady;
  for (int type = 0; type < odds::kHandTypes; ++type) {
    figures.type_chance[static_cast<std::size_t>(type)] = exact.TypeProbability(type);
  }
  figures.return_text = exact.ReturnText(kReturnDecimals);
  return figures;
}

}  // namespace

// What the runner's thread reads and writes; the main thread reads the results only once the
// runner is idle.
struct OddsFiguresCache::Work {
  // Read on the main thread, a step an ask, before the solve is wanted.
  std::optional<odds::LittleMaryDrawReading> reading;
  std::optional<odds::LittleMaryDraw> draw;
  // The solves go on one thread in steps, a slice each: the game keeps the other cores, and
  // without threads the frames go on between the steps.
  std::optional<odds::LittleMarySolve> little_mary_solve;
  std::optional<LittleMaryFigures> little_mary;
  std::optional<odds::DrawPokerSolve> poker_solve;
  std::optional<PokerFigures> poker;
};

OddsFiguresCache::OddsFiguresCache(const OddsConfig& odds)
    : odds_(odds), work_(std::make_unique<Work>()) {
  runner_ = MakeTaskRunner([this] { return RunNext(); });
  SetOddsFiguresSource(this);
}

OddsFiguresCache::~OddsFiguresCache() {
  // Withdrawn first, so that no help page can ask a cache whose runner is gone.
  SetOddsFiguresSource(nullptr);
  runner_.reset();
}

// Does one step of one solve and returns whether work is left. Little Mary goes first, and poker
// waits until its figures exist. A solver is created at its first step and dropped once its
// figures are taken.
bool OddsFiguresCache::RunNext() {
  // The flag is tested before the work is touched: the main thread stores the draw first and sets
  // the flag after, so a poker solve already running never reads a half-written draw.
  if (little_mary_wanted_ && !work_->little_mary) {
    if (!work_->little_mary_solve) work_->little_mary_solve.emplace(*work_->draw);
    if (!work_->little_mary_solve->Step()) {
      work_->little_mary = LittleMaryFiguresOf(*work_->little_mary_solve);
      work_->little_mary_solve.reset();
    }
  } else if (poker_wanted_ && !work_->poker) {
    if (!work_->poker_solve) work_->poker_solve.emplace(RuleOf(odds_.poker.paytable));
    if (!work_->poker_solve->Step()) {
      work_->poker = PokerFiguresOf(work_->poker_solve->Result());
      work_->poker_solve.reset();
    }
  }
  // The flags are read again, so a request that arrived during the step is counted as work left.
  const bool little_mary_left = little_mary_wanted_ && !work_->little_mary;
  const bool poker_left = poker_wanted_ && !work_->poker;
  return little_mary_left || poker_left;
}

bool OddsFiguresCache::Settled(std::atomic<bool>& wanted) {
  // The exchange makes only the first ask wake the runner, and that ask always reports unsettled.
  if (!wanted.exchange(true)) {
    runner_->Wake();
    return false;
  }
  if (runner_->Busy()) runner_->RunSlice();
  // Asked again after the slice, so a slice that ends the work frees the result in the same call.
  // Busy covers the whole runner: Little Mary figures also wait for a poker solve that is under
  // way.
  return !runner_->Busy();
}

bool OddsFiguresCache::DrawRead() {
  if (work_->draw) return true;
  // If the reading needs three steps, ask 1 only returns, asks 2 and 3 take a step each, and ask 4
  // takes the last step and the result, then goes on to start the solve.
  if (draw_asks_++ == 0) return false;
  if (!work_->reading) work_->reading.emplace();
  if (work_->reading->Step()) return false;
  odds::LittleMaryDrawOrError read = work_->reading->TakeResult();
  work_->reading.reset();
  if (read.error) {
    // The failure is stored as default figures under this table, so LittleMary finds them right
    // after this call and the reading is not tried again in this process.
    KnownLittleMary().entries.emplace_back(odds_.little_mary, LittleMaryFigures{});
    return false;
  }
  work_->draw = std::move(read.draw);
  return true;
}

LittleMaryFigures OddsFiguresCache::LittleMary() {
  auto& known = KnownLittleMary();
  if (const LittleMaryFigures* figures = known.Find(odds_.little_mary)) return *figures;
  LittleMaryFigures working;
  working.state = FiguresState::kWorking;
  if (!DrawRead()) {
    const LittleMaryFigures* unreadable = known.Find(odds_.little_mary);
    return unreadable != nullptr ? *unreadable : working;
  }
  if (!Settled(little_mary_wanted_) || !work_->little_mary) return working;
  known.entries.emplace_back(odds_.little_mary, *work_->little_mary);
  return *work_->little_mary;
}

PokerFigures OddsFiguresCache::Poker() {
  auto& known = KnownPoker();
  if (const PokerFigures* figures = known.Find(odds_.poker.paytable)) return *figures;
  PokerFigures working;
  working.state = FiguresState::kWorking;
  if (!Settled(poker_wanted_) || !work_->poker) return working;
  known.entries.emplace_back(odds_.poker.paytable, *work_->poker);
  return *work_->poker;
}

}  // namespace pa
