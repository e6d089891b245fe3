#include "odds/little_mary_draw.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "odds/draw_tree.h"
#include "odds/little_mary_draw_tables.h"
#include "odds/little_mary_run.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/odds_config.h"

namespace pa::odds {
namespace {

using M = MaLiData01;

constexpr std::int32_t kNotDue = 1000;  // far above every reload
constexpr double kCertain = 1 - 1e-12;

using Countdowns = std::array<std::int32_t, kCountdowns>;

std::array<std::int32_t*, kCountdowns> CountdownRecords() {
  return {&M::Get().round.Bar500_Cnt, &M::Get().round.Bar100_Cnt, &M::Get().round.TrainLight_Cnt};
}

// The installed random source: it answers from whichever walk is running.
class WalkSource final : public RandomSource {
 public:
  DrawTree* tree = nullptr;
  int Range(int lo, int hi) override { return tree->Range(lo, hi); }
};

// Runs one paid draw from the countdowns; its kind.
ResultKind Draw(const Countdowns& before) {
  const auto records = CountdownRecords();
  for (std::size_t c = 0; c < kCountdowns; ++c) *records[c] = before[c];
  M::Get().round.R_OnceMore = 0;
  GetSoloGameResult(MaLiData01::Get().round, MaLiData01::Get().MyCoins, 0, GameRandom());
  return KindOfDrawnResult();
}

CountdownStep StepOf(std::int32_t before, std::int32_t after) {
  if (after == before - 1) return CountdownStep::kDown;
  if (after == before) return CountdownStep::kKept;
  return CountdownStep::kReloaded;
}

struct FirstDraw {
  std::vector<DrawBranch> branches;
  // The result-part table under which each kind first came up; -1 for none.
  std::array<int, kResultKinds> table_of_kind;
};

// Countdown c with the others far from due: do the first draw's branches force c's result?
bool ForcesItsResult(std::size_t c, const std::vector<DrawBranch>& branches) {
  const auto chance = [&](std::initializer_list<ResultKind> kinds) {
    double sum = 0;
    for (const DrawBranch& b : branches) {
      if (std::find(kinds.begin(), kinds.end(), b.kind) != kinds.end()) sum += b.probability;
    }
    return sum;
  };
  switch (c) {
    case kBar500:
      return chance({kBigBar}) > kCertain;
    case kBar100:
      return chance({kBigBar, kSmallBar}) > kCertain;
    default:
      return chance({kBigBar, kSmallBar, kTrain}) > kCertain;
  }
}

// A walk of every path of the draws, run a number of passes at a time, once under each of
// its tables (see little_mary_draw_tables.h). Either the first draw alone from the
// countdowns (later draws take their lowest value: they choose lamps, not kinds), under each
// part of the result chances; or a whole draw whose first draw gives `kind`, under the part
// that gave it (and each ordinary lamp): once the kind is drawn, what follows does not
// depend on how it came about.
struct Walk {
  Countdowns state;
  std::optional<ResultKind> kind;  // none: the first draw alone
  std::vector<WeightedOdds> tables;
  DrawTree start;  // the tree each table's walk starts from
  DrawTree tree;
  std::size_t table = 0;
  FirstDraw first;
  bool repeated = true;  // every pass drew `kind`
  bool misfit = false;   // under an earlier table

  static Walk OfFirstDraw(const Countdowns& state, const OddsConfig& odds) {
    Walk walk{state, std::nullopt, ResultPartTables(odds), DrawTree({}, 1), DrawTree({}, 1), 0, {}};
    walk.first.table_of_kind.fill(-1);
    return walk;
  }
  static Walk OfKind(const Countdowns& state, ResultKind kind, const OddsConfig& part) {
    const OddsConfig odds = WithLowestReloads(part);
    std::vector<WeightedOdds> tables =
        kind == kOrdinary ? OrdinaryLampTables(odds) : std::vector<WeightedOdds>{{odds, 1.0}};
    return Walk{state, kind, std::move(tables), DrawTree({0}), DrawTree({0}), 0, {}};
  }
  const OddsConfig& Odds() const { return tables[table].odds; }
  double Weight() const { return tables[table].weight; }
  // On to the next table once the walk under this one is done; false after the last.
  bool NextTable() {
    if (++table == tables.size()) return false;
    misfit = misfit || tree.Misfit();
    tree = start;
    return true;
  }
};

// The kind and countdown steps of the pass's first draw, with those of earlier passes.
void AddFirstDrawPass(Walk& walk) {
  const ResultKind kind = Draw(walk.state);
  DrawBranch branch{walk.Weight() * walk.tree.Probability(), kind, {}};
  const auto records = CountdownRecords();
  for (std::size_t c = 0; c < kCountdowns; ++c)
    branch.steps[c] = StepOf(walk.state[c], *records[c]);
  FirstDraw& first = walk.first;
  if (first.table_of_kind[kind] < 0) first.table_of_kind[kind] = static_cast<int>(walk.table);
  const auto same = std::find_if(
      first.branches.begin(), first.branches.end(),
      [&](const DrawBranch& b) { return b.kind == branch.kind && b.steps == branch.steps; });
  if (same != first.branches.end()) {
    same->probability += branch.probability;
  } else {
    first.branches.push_back(branch);
  }
}

// The pass's pay per credit on each symbol, with the send lights, and its once-more lamp.
void AddKindPass(Walk& walk, LittleMaryDraw& draw) {
  const ResultKind kind = *walk.kind;
  walk.repeated = Draw(walk.state) == kind && walk.repeated;
  const double probability = walk.Weight() * walk.tree.Probability();  // of the paths taken
  auto& pay = draw.pay[kind];
  for (std::size_t symbol = 0; symbol < kSymbols; ++symbol) {
    LittleMaryStakes bet{};
    bet[symbol] = 1;
    M::Get().round.R_OnceMore = 0;
    pay[symbol] += probability * static_cast<double>(WinOfDrawnResult(bet));
  }
  M::Get().round.R_OnceMore = 0;
  LittleMaryStakes every{};
  every.fill(1);
  if (WinOfDrawnResult(every) > 0) draw.pays_all_staked[kind] += probability;
  if (M::Get().round.R_OnceMore == kOnceMoreKeepsLow) draw.once_more_low[kind] += probability;
  if (M::Get().round.R_OnceMore == kOnceMoreKeepsHigh) draw.once_more_high[kind] += probability;
}

// Runs of the rule code a step: a few milliseconds where one costs most (a train's whole
// draw), so a page without threads keeps its frames short on a slow phone.
constexpr int kPassesPerStep = 3'000;

}  // namespace

// The reading walks the first draw from every value of each countdown, highest first, to
// find where it forces its result; then from each set of due countdowns, and each kind of
// result where it first comes up (a kind that never does pays nothing).
struct LittleMaryDrawReading::State {
  enum class Stage { kDueValues, kDueCombos, kDone };

  LittleMaryDrawOrError result;
  const OddsConfig odds = ActiveOdds();  // the tables read
  Stage stage = Stage::kDueValues;
  RecordSet records{ActiveOddsRecord{ActiveOdds()}};  // the reading's own game
  WalkSource source;
  SettingsStore store;  // in memory: reading the rules never touches the player's settings
  std::size_t countdown = 0;
  std::int32_t value = 0;  // of the countdown in hand
  Countdowns due_value{};
  int combo = 0;
  std::array<bool, kResultKinds> kind_read{};
  // Of the combo, with the result-part table of a first draw that gave it.
  std::vector<std::pair<ResultKind, std::size_t>> kinds_to_read;
  std::optional<Walk> walk;

  State() {
    const LittleMaryOdds& lm = odds.little_mary;
    result.draw.reload = {lm.big_bar_countdown, lm.small_bar_countdown, lm.train_countdown};
    StartCountdown();
  }

  void Fail(std::string error) {
    result.error = std::move(error);
    stage = Stage::kDone;
  }

  void StartCountdown() {
    const std::int32_t top = result.draw.reload[countdown].hi;
    result.draw.due[countdown].assign(static_cast<std::size_t>(top) + 1, false);
    due_value[countdown] = -1;
    value = top;
    NextValue();
  }

  // Past the lowest value, on to the next countdown or to the sets of due ones.
  void NextValue() {
    while (stage == Stage::kDueValues && value < 0) {
      if (due_value[countdown] < 0) {
        return Fail("countdown " + std::to_string(countdown) + " never forces its result");
      }
      if (++countdown == kCountdowns) {
        stage = Stage::kDueCombos;
        return;
      }
      StartCountdown();
    }
  }

  void NextCombo() {
    if (++combo == kDueCombos) stage = Stage::kDone;
  }

  Countdowns ComboState() const {
    Countdowns state{};
    for (std::size_t c = 0; c < kCountdowns; ++c) {
      state[c] = (combo >> c) & 1 ? due_value[c] : kNotDue;
    }
    return state;
  }

  void StartWalk() {
    if (stage == Stage::kDueValues) {
      Countdowns state = {kNotDue, kNotDue, kNotDue};
      state[countdown] = value;
      walk.emplace(Walk::OfFirstDraw(state, odds));
    } else if (!kinds_to_read.empty()) {
      const auto [kind, table] = kinds_to_read.front();
      kinds_to_read.erase(kinds_to_read.begin());
      walk.emplace(Walk::OfKind(ComboState(), kind, ResultPartTables(odds)[table].odds));
    } else {
      walk.emplace(Walk::OfFirstDraw(ComboState(), odds));
    }
  }

  void EndWalk() {
    const Walk ended = std::move(*walk);
    walk.reset();
    LittleMaryDraw& draw = result.draw;
    if (stage == Stage::kDueValues) {
      const bool due = ForcesItsResult(countdown, ended.first.branches);
      draw.due[countdown][static_cast<std::size_t>(value)] = due;
      if (due) due_value[countdown] = value;
      --value;
      return NextValue();
    }
    if (ended.kind) {
      if (!ended.repeated || ended.misfit || ended.tree.Misfit()) {
        return Fail("a result draw did not repeat its kind from its first draw");
      }
    } else {
      draw.branches[static_cast<std::size_t>(combo)] = ended.first.branches;
      for (std::size_t kind = 0; kind < kResultKinds; ++kind) {
        const int table = ended.first.table_of_kind[kind];
        if (kind_read[kind] || table < 0) continue;
        kind_read[kind] = true;
        kinds_to_read.emplace_back(static_cast<ResultKind>(kind), static_cast<std::size_t>(table));
      }
    }
    if (kinds_to_read.empty()) NextCombo();
  }

  // Runs at most `budget` passes of the walk in hand, starting one if none is; the passes run.
  int RunPasses(int budget) {
    if (!walk) StartWalk();
    source.tree = &walk->tree;
    SetActiveOdds(walk->Odds());
    int passes = 0;
    bool more = true;
    while (more && passes < budget) {
      walk->tree.StartPass();
      if (walk->kind) {
        AddKindPass(*walk, result.draw);
      } else {
        AddFirstDrawPass(*walk);
      }
      ++passes;
      more = walk->tree.Next();
      if (!more && walk->NextTable()) {
        more = true;
        SetActiveOdds(walk->Odds());
      }
    }
    source.tree = nullptr;
    result.rule_runs += passes;
    if (!more) EndWalk();
    return passes;
  }
};

LittleMaryDrawReading::LittleMaryDrawReading() : state_(std::make_unique<State>()) {}
LittleMaryDrawReading::~LittleMaryDrawReading() = default;
LittleMaryDrawReading::LittleMaryDrawReading(LittleMaryDrawReading&&) noexcept = default;
LittleMaryDrawReading& LittleMaryDrawReading::operator=(LittleMaryDrawReading&&) noexcept = default;

bool LittleMaryDrawReading::Step() {
  State& s = *state_;
  if (s.stage == State::Stage::kDone) return false;
  // The rules are read by running them, on records of the reading's own: the game may have
  // the machine open meanwhile.
  const ScopedThreadRecords own(s.records);
  ScopedServices services({nullptr, &s.source, &s.store, nullptr});
  for (int budget = kPassesPerStep; budget > 0 && s.stage != State::Stage::kDone;) {
    budget -= s.RunPasses(budget);
  }
  return s.stage != State::Stage::kDone;
}

const LittleMaryDrawOrError& LittleMaryDrawReading::Result() const { return state_->result; }

LittleMaryDrawOrError LittleMaryDrawReading::TakeResult() { return std::move(state_->result); }

LittleMaryDrawOrError ReadLittleMaryDraw() {
  LittleMaryDrawReading reading;
  while (reading.Step()) {
  }
  return reading.TakeResult();
}

}  // namespace pa::odds
