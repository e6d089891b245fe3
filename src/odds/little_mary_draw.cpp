#include "odds/little_mary_draw.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "odds/draw_tree.h"
#include "odds/little_mary_run.h"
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
  return {&M::Bar500_Cnt, &M::Bar100_Cnt, &M::TrainLight_Cnt};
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
  M::R_OnceMore = 0;
  M::GetSoloGameResult(0);
  return KindOfDrawnResult();
}

CountdownStep StepOf(std::int32_t before, std::int32_t after) {
  if (after == before - 1) return CountdownStep::kDown;
  if (after == before) return CountdownStep::kKept;
  return CountdownStep::kReloaded;
}

struct FirstDraw {
  std::vector<DrawBranch> branches;
  std::array<int, kResultKinds> value_of_kind;  // a first draw giving each kind; -1 for none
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

// A walk of every path of the draws, run a number of passes at a time. Either the first draw
// alone from the countdowns (later draws take their lowest value: they choose lamps, not
// kinds), or a whole draw whose first draw gives `kind`: once the kind is drawn, what follows
// does not depend on how it came about.
struct Walk {
  Countdowns state;
  std::optional<ResultKind> kind;  // none: the first draw alone
  DrawTree tree;
  FirstDraw first;
  bool repeated = true;  // every pass drew `kind`

  static Walk OfFirstDraw(const Countdowns& state) {
    Walk walk{state, std::nullopt, DrawTree({}, 1), {}};
    walk.first.value_of_kind.fill(-1);
    return walk;
  }
  static Walk OfKind(const Countdowns& state, ResultKind kind, int first_value) {
    return Walk{state, kind, DrawTree({first_value}), {}};
  }
};

// The kind and countdown steps of the pass's first draw, with those of earlier passes.
void AddFirstDrawPass(Walk& walk) {
  const ResultKind kind = Draw(walk.state);
  DrawBranch branch{walk.tree.Probability(), kind, {}};
  const auto records = CountdownRecords();
  for (std::size_t c = 0; c < kCountdowns; ++c)
    branch.steps[c] = StepOf(walk.state[c], *records[c]);
  FirstDraw& first = walk.first;
  if (first.value_of_kind[kind] < 0) first.value_of_kind[kind] = walk.tree.BranchValue(0);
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
  const double probability = walk.tree.Probability();  // of the paths the draw took
  auto& pay = draw.pay[kind];
  for (std::size_t symbol = 0; symbol < kSymbols; ++symbol) {
    LittleMaryStakes bet{};
    bet[symbol] = 1;
    M::R_OnceMore = 0;
    pay[symbol] += probability * static_cast<double>(WinOfDrawnResult(bet));
  }
  M::R_OnceMore = 0;
  LittleMaryStakes every{};
  every.fill(1);
  if (WinOfDrawnResult(every) > 0) draw.pays_all_staked[kind] += probability;
  if (M::R_OnceMore == kOnceMoreKeepsLow) draw.once_more_low[kind] += probability;
  if (M::R_OnceMore == kOnceMoreKeepsHigh) draw.once_more_high[kind] += probability;
}

// Every one of the machine's records.
struct MachineRecords {
  using TrainLamps = M::TrainLamps;
#define PA_HOLD_RECORD(type, name, start) type name = start;
  PA_MALI_DATA01_DUMPED_FIELDS(PA_HOLD_RECORD)
  PA_MALI_DATA01_OTHER_FIELDS(PA_HOLD_RECORD)
#undef PA_HOLD_RECORD

  static MachineRecords Taken() {
    MachineRecords records;
#define PA_TAKE_RECORD(type, name, start) records.name = M::name;
    PA_MALI_DATA01_DUMPED_FIELDS(PA_TAKE_RECORD)
    PA_MALI_DATA01_OTHER_FIELDS(PA_TAKE_RECORD)
#undef PA_TAKE_RECORD
    return records;
  }
  void PutBack() const {
#define PA_PUT_BACK_RECORD(type, name, start) M::name = name;
    PA_MALI_DATA01_DUMPED_FIELDS(PA_PUT_BACK_RECORD)
    PA_MALI_DATA01_OTHER_FIELDS(PA_PUT_BACK_RECORD)
#undef PA_PUT_BACK_RECORD
  }
};

// The machine's records as they were, put back when it goes: the rules are read by running
// them, and the game may have the machine open meanwhile.
class KeptRecords {
 public:
  KeptRecords() = default;
  KeptRecords(const KeptRecords&) = delete;
  KeptRecords& operator=(const KeptRecords&) = delete;
  ~KeptRecords() { kept_.PutBack(); }

 private:
  const MachineRecords kept_ = MachineRecords::Taken();
};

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
  Stage stage = Stage::kDueValues;
  MachineRecords records;  // the reading's own, from the machine's start
  WalkSource source;
  SettingsStore store;  // in memory: reading the rules never touches the player's settings
  std::size_t countdown = 0;
  std::int32_t value = 0;  // of the countdown in hand
  Countdowns due_value{};
  int combo = 0;
  std::array<bool, kResultKinds> kind_read{};
  std::vector<std::pair<ResultKind, int>> kinds_to_read;  // of the combo, with a first draw
  std::optional<Walk> walk;

  State() {
    const LittleMaryOdds& odds = ActiveOdds().little_mary;
    result.draw.reload = {odds.big_bar_countdown, odds.small_bar_countdown, odds.train_countdown};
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
      walk.emplace(Walk::OfFirstDraw(state));
    } else if (!kinds_to_read.empty()) {
      const auto [kind, first_value] = kinds_to_read.front();
      kinds_to_read.erase(kinds_to_read.begin());
      walk.emplace(Walk::OfKind(ComboState(), kind, first_value));
    } else {
      walk.emplace(Walk::OfFirstDraw(ComboState()));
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
      if (!ended.repeated || ended.tree.Misfit()) {
        return Fail("a result draw did not repeat its kind from its first draw");
      }
    } else {
      draw.branches[static_cast<std::size_t>(combo)] = ended.first.branches;
      for (std::size_t kind = 0; kind < kResultKinds; ++kind) {
        const int first_value = ended.first.value_of_kind[kind];
        if (kind_read[kind] || first_value < 0) continue;
        kind_read[kind] = true;
        kinds_to_read.emplace_back(static_cast<ResultKind>(kind), first_value);
      }
    }
    if (kinds_to_read.empty()) NextCombo();
  }

  // Runs at most `budget` passes of the walk in hand, starting one if none is; the passes run.
  int RunPasses(int budget) {
    if (!walk) StartWalk();
    source.tree = &walk->tree;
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
    }
    source.tree = nullptr;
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
  const KeptRecords game;
  s.records.PutBack();
  {
    ScopedServices services({nullptr, &s.source, &s.store, nullptr});
    for (int budget = kPassesPerStep; budget > 0 && s.stage != State::Stage::kDone;) {
      budget -= s.RunPasses(budget);
    }
  }
  s.records = MachineRecords::Taken();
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
