#include "poker/stored_compare.h"

#include "poker/compare_round_json.h"
#include "poker/compare_rules.h"
#include "shell/record_json.h"

namespace pa {
namespace {

StoredCompareOrError StoredCompareFault(std::string why) { return {std::nullopt, std::move(why)}; }

// Where the deal stands at the round's level: one card on per level, the row's cards dealt
// so far while it is dealt, the whole row after; past the last level nothing more is dealt.
std::int32_t LevelDealPosition(const CompareRound& round) {
  const std::int32_t row_start = round.Lv - 1;
  if (round.Play_PA == CompareFlow::kIni5Card) return row_start + round.c_inx1;
  return round.Lv > kCompareLevels ? row_start : row_start + kCompareHistoryCards;
}

// What one flow asks of a round standing in it.
struct CompareFlowNeeds {
  CompareFlow flow;
  bool bet;        // a bet type is chosen
  bool poker_win;  // on level 1 the stake is still the poker win
};

constexpr CompareFlowNeeds kCompareFlowNeeds[] = {
    {CompareFlow::kIni5Card, false, true},  {CompareFlow::kSltCompare, false, true},
    {CompareFlow::kCkCompare, true, true},  {CompareFlow::kShowAdd, true, true},
    {CompareFlow::kDoAdd, true, true},      {CompareFlow::kDelay, true, false},
    {CompareFlow::kShowOver, false, false},
};

const CompareFlowNeeds* CompareFlowNeedsOf(CompareFlow flow) {
  for (const CompareFlowNeeds& needs : kCompareFlowNeeds) {
    if (needs.flow == flow) return &needs;
  }
  return nullptr;
}

// The win checks of the flows that hold one: a judged guess wins what its card pays, a
// collected one counts in its net gain, a counted one has nothing left, a lost one no stake.
std::optional<std::string> CompareWinFault(const CompareRound& round, std::int64_t stake) {
  const std::int64_t pays = CompareWin(stake, round.c_type, CompareCard(round));
  const std::string won = std::to_string(round.Cmp_WinScore);
  switch (round.Play_PA) {
    case CompareFlow::kShowAdd:
      if (pays <= 0 || round.Cmp_WinScore != pays)
        return "a win of " + won + " the card does not pay";
      return std::nullopt;
    case CompareFlow::kDoAdd:
      if (pays <= 0 || round.Cmp_WinScore != SubtractStake(pays, stake) ||
          round.NeedAddScore != round.Cmp_WinScore)
        return "a gain of " + won + " to count in the card does not pay";
      return std::nullopt;
    case CompareFlow::kDelay:
      if (round.NeedAddScore != 0) return "a level ending with its gain still to count in";
      return std::nullopt;
    case CompareFlow::kShowOver:
      if (round.Lv <= kCompareLevels && stake != 0) return "a lost guess that kept its stake";
      if (round.Lv > kCompareLevels && stake <= 0) return "a passed last level with no stake";
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

nlohmann::ordered_json ToJson(const StoredCompare& stored) {
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  for (const DoubleUpStep& step : stored.steps)
    steps.push_back(nlohmann::ordered_json(ToJson(step)));
  return {{"round", ToJson(stored.round)}, {"stake", stored.stake}, {"double_up", steps}};
}

StoredCompareOrError StoredCompareFromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) return StoredCompareFault("the double-up is no JSON object");
  const auto round_field = json.find("round");
  if (round_field == json.end()) return StoredCompareFault("the double-up holds no round");
  CompareRoundRead read = CompareRoundFromJson(*round_field);
  if (!read.round) return StoredCompareFault("the double-up's round: " + read.error);
  const auto stake = json.find("stake");
  if (stake == json.end() || !stake->is_number_integer() || stake->get<std::int64_t>() < 0)
    return StoredCompareFault("the double-up's stake is no whole number of at least 0");
  const auto steps = ListField<DoubleUpStep>(
      nlohmann::json(json), "double_up", PokerRoundRecord::kMaxDoubleUpSteps, DoubleUpStepFromJson);
  if (!steps) return StoredCompareFault("the double-up's steps do not read");
  return {StoredCompare{*read.round, stake->get<std::int64_t>(), *steps}, ""};
}

std::optional<std::string> OpenCompareFault(const StoredCompare& stored, std::int64_t poker_win) {
  const CompareRound& round = stored.round;
  const CompareFlowNeeds* needs = CompareFlowNeedsOf(round.Play_PA);
  const std::string flow(StateName(round.Play_PA));
  const std::string level = std::to_string(round.Lv);
  if (needs == nullptr) return "a double-up in " + flow + " has not begun";
  if (round.Lv > kCompareLevels && round.Play_PA != CompareFlow::kShowOver)
    return "a double-up past its last level still in " + flow;
  if (round.c_inx != LevelDealPosition(round))
    return "the deal position " + std::to_string(round.c_inx) + " is not where level " + level +
           " deals in " + flow;
  if (needs->bet && round.c_type == 0) return "no bet chosen in " + flow;
  if (round.Play_PA != CompareFlow::kShowOver && stored.stake <= 0)
    return "no stake to play on in " + flow;
  if (needs->poker_win && round.Lv == 1 && stored.stake != poker_win)
    return "a first-level stake of " + std::to_string(stored.stake) + " where the poker win is " +
           std::to_string(poker_win);
  return CompareWinFault(round, stored.stake);
}

}  // namespace pa
