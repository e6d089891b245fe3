#include "odds/little_mary_draw.h"

#include <algorithm>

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

// Calls pass() once per path of the tree's draws.
template <class Pass>
void Walk(WalkSource& source, DrawTree& tree, Pass&& pass) {
  source.tree = &tree;
  do {
    tree.StartPass();
    pass();
  } while (tree.Next());
  source.tree = nullptr;
}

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

// The kinds and countdown steps of every value of the first draw (later draws take their
// lowest value: they choose lamps, not kinds).
FirstDraw ReadFirstDraw(WalkSource& source, const Countdowns& before) {
  DrawTree tree({}, 1);
  FirstDraw first;
  first.value_of_kind.fill(-1);
  Walk(source, tree, [&] {
    const ResultKind kind = Draw(before);
    DrawBranch branch{tree.Probability(), kind, {}};
    const auto records = CountdownRecords();
    for (std::size_t c = 0; c < kCountdowns; ++c) branch.steps[c] = StepOf(before[c], *records[c]);
    if (first.value_of_kind[kind] < 0) first.value_of_kind[kind] = tree.BranchValue(0);
    const auto same = std::find_if(
        first.branches.begin(), first.branches.end(),
        [&](const DrawBranch& b) { return b.kind == branch.kind && b.steps == branch.steps; });
    if (same != first.branches.end()) {
      same->probability += branch.probability;
    } else {
      first.branches.push_back(branch);
    }
  });
  return first;
}

double KindChance(const std::vector<DrawBranch>& branches,
                  std::initializer_list<ResultKind> kinds) {
  double chance = 0;
  for (const DrawBranch& b : branches) {
    if (std::find(kinds.begin(), kinds.end(), b.kind) != kinds.end()) chance += b.probability;
  }
  return chance;
}

// Countdown c at value v with the others far from due: does v force c's result?
bool IsDue(WalkSource& source, int c, std::int32_t v) {
  Countdowns state = {kNotDue, kNotDue, kNotDue};
  state[static_cast<std::size_t>(c)] = v;
  const auto branches = ReadFirstDraw(source, state).branches;
  switch (c) {
    case kBar500:
      return KindChance(branches, {kBigBar}) > kCertain;
    case kBar100:
      return KindChance(branches, {kBigBar, kSmallBar}) > kCertain;
    default:
      return KindChance(branches, {kBigBar, kSmallBar, kTrain}) > kCertain;
  }
}

// Every path of a whole draw from the countdowns whose first draw is `first`: the average pay
// per credit on each symbol, with the send lights, and the once-more chances. Once the kind
// is drawn, what follows does not depend on how it came about.
std::optional<std::string> ReadKind(WalkSource& source, const Countdowns& state, int first,
                                    ResultKind kind, LittleMaryDraw& draw) {
  DrawTree tree({first});
  auto& pay = draw.pay[kind];
  bool repeated = true;
  Walk(source, tree, [&] {
    repeated = Draw(state) == kind && repeated;
    for (std::size_t symbol = 0; symbol < kSymbols; ++symbol) {
      LittleMaryStakes bet{};
      bet[symbol] = 1;
      M::R_OnceMore = 0;
      pay[symbol] += tree.Probability() * static_cast<double>(WinOfDrawnResult(bet));
    }
    M::R_OnceMore = 0;
    LittleMaryStakes every{};
    every.fill(1);
    if (WinOfDrawnResult(every) > 0) draw.pays_all_staked[kind] += tree.Probability();
    if (M::R_OnceMore == kOnceMoreKeepsLow) draw.once_more_low[kind] += tree.Probability();
    if (M::R_OnceMore == kOnceMoreKeepsHigh) draw.once_more_high[kind] += tree.Probability();
  });
  if (!repeated || tree.Misfit())
    return "a result draw did not repeat its kind from its first draw";
  return std::nullopt;
}

std::optional<std::string> Read(WalkSource& source, LittleMaryDraw& draw) {
  const LittleMaryOdds& odds = ActiveOdds().little_mary;
  draw.reload = {odds.big_bar_countdown, odds.small_bar_countdown, odds.train_countdown};
  Countdowns due_value{};
  for (std::size_t c = 0; c < kCountdowns; ++c) {
    const std::int32_t top = draw.reload[c].hi;
    auto& due = draw.due[c];
    due.assign(static_cast<std::size_t>(top) + 1, false);
    due_value[c] = -1;
    for (std::int32_t v = top; v >= 0; --v) {
      due[static_cast<std::size_t>(v)] = IsDue(source, static_cast<int>(c), v);
      if (due[static_cast<std::size_t>(v)]) due_value[c] = v;
    }
    if (due_value[c] < 0) return "countdown " + std::to_string(c) + " never forces its result";
  }
  // Each kind is read where it first comes up; a kind that never does pays nothing.
  std::array<bool, kResultKinds> read{};
  for (int combo = 0; combo < kDueCombos; ++combo) {
    Countdowns state{};
    for (std::size_t c = 0; c < kCountdowns; ++c) {
      state[c] = (combo >> c) & 1 ? due_value[c] : kNotDue;
    }
    const FirstDraw first = ReadFirstDraw(source, state);
    draw.branches[static_cast<std::size_t>(combo)] = first.branches;
    for (std::size_t kind = 0; kind < kResultKinds; ++kind) {
      const int value = first.value_of_kind[kind];
      if (read[kind] || value < 0) continue;
      read[kind] = true;
      if (auto error = ReadKind(source, state, value, static_cast<ResultKind>(kind), draw)) {
        return error;
      }
    }
  }
  return std::nullopt;
}

// The machine's records as they were, put back when it goes: the rules are read by running
// them, and the game may have the machine open meanwhile.
struct KeptRecords {
  using TrainLamps = M::TrainLamps;
#define PA_KEEP_RECORD(type, name, start) type name = M::name;
#define PA_PUT_BACK_RECORD(type, name, start) M::name = name;
  PA_MALI_DATA01_DUMPED_FIELDS(PA_KEEP_RECORD)
  PA_MALI_DATA01_OTHER_FIELDS(PA_KEEP_RECORD)
  ~KeptRecords() {
    PA_MALI_DATA01_DUMPED_FIELDS(PA_PUT_BACK_RECORD)
    PA_MALI_DATA01_OTHER_FIELDS(PA_PUT_BACK_RECORD)
  }
#undef PA_PUT_BACK_RECORD
#undef PA_KEEP_RECORD
};

}  // namespace

LittleMaryDrawOrError ReadLittleMaryDraw() {
  LittleMaryDrawOrError result;
  const KeptRecords kept;
  WalkSource source;
  SettingsStore store;  // in memory: reading the rules never touches the player's settings
  ScopedServices services({nullptr, &source, &store, nullptr});
  M::reset();
  result.error = Read(source, result.draw);
  return result;
}

}  // namespace pa::odds
