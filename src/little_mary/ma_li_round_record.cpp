/*
 * Turns a Little Mary round into the record the history keeps, and reads such a record back from
 * JSON. DrawnRunRecord takes one run's lamps and pays from the live round; RecordMaLiRound cuts
 * the collected record to its list limits, writes it as JSON and hands it to KeepRound with the
 * stake and the take. On the way back, MaLiRoundRecordFromJson checks each nested part and gives
 * nothing if one fails. The cutting and the reading use the same limits, so the two sides must
 * change together.
 */
#include "little_mary/ma_li_round_record.h"

#include <algorithm>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"
#include "shell/credits.h"
#include "shell/record_json.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using Json = nlohmann::json;

// The ring's lamps run from 0 to 23. LampText uses the lamp as a table index without checking it,
// so a record that was read back relies on this bound.
constexpr std::int32_t kRecordLastLamp = 23;
constexpr std::int32_t kLastNumber = 9;

Json LampsJson(const std::vector<MaLiLampPay>& lamps) {
  Json list = Json::array();
  for (const MaLiLampPay& lamp : lamps) list.push_back({{"lamp", lamp.lamp}, {"pay", lamp.pay}});
  return list;
}

std::optional<MaLiLampPay> LampFromJson(const Json& value) {
  const auto lamp = IntField(value, "lamp", 0, kRecordLastLamp);
  const auto pay = IntField(value, "pay", 0, kMostCredits);
  if (!lamp || !pay) return std::nullopt;
  return MaLiLampPay{*lamp, *pay};
}

std::optional<MaLiRun> RunFromJson(const Json& value) {
  auto lit = ListField<MaLiLampPay>(value, "lit", MaLiRoundRecord::kMaxLit, LampFromJson);
  auto sent = ListField<MaLiLampPay>(value, "sent", MaLiRoundRecord::kMaxSent, LampFromJson);
  // A run lights at least its stop lamp, so an empty lit list is refused; an empty sent list is
  // valid and only a missing or malformed one fails.
  if (!lit || lit->empty() || !sent) return std::nullopt;
  return MaLiRun{std::move(*lit), std::move(*sent)};
}

std::optional<MaLiGambleStep> StepFromJson(const Json& value) {
  const auto guess = IntField(value, "guess", 1, 2);
  const auto number = IntField(value, "number", 0, kLastNumber);
  // The outcome is stored as the number 0 or 1, not as a JSON boolean; ToJson has to write it the
  // same way.
  const auto won = IntField(value, "won", 0, 1);
  const auto win = IntField(value, "win", 0, kMostCredits);
  if (!guess || !number || !won || !win) return std::nullopt;
  return MaLiGambleStep{*guess, *number, *won == 1, *win};
}

template <class T>
void Clip(std::vector<T>& list, std::size_t most) {
  // Drops entries from the end and keeps the earliest ones; a list within the limit is left as it
  // is.
  if (list.size() > most) list.resize(most);
}

}  // namespace

Json ToJson(const MaLiRoundRecord& round) {
  Json runs = Json::array();
  for (const MaLiRun& run : round.runs) {
    runs.push_back({{"lit", LampsJson(run.lit)}, {"sent", LampsJson(run.sent)}});
  }
  Json steps = Json::array();
  for (const MaLiGambleStep& step : round.gamble) {
    // These names are the stored format that StepFromJson looks up; the member win_after goes
    // under "win".
    steps.push_back({{"guess", step.guess},
                     {"number", step.number},
                     {"won", step.won ? 1 : 0},
                     {"win", step.win_after}});
  }
  return {
      {"stakes", Json(round.stakes)}, {"runs", runs}, {"gamble", steps}, {"taken", round.taken}};
}

std::optional<MaLiRoundRecord> MaLiRoundRecordFromJson(const Json& value) {
  const auto stakes = IntArrayField(value, "stakes", 8, 0, kMostCredits);
  auto runs = ListField<MaLiRun>(value, "runs", MaLiRoundRecord::kMaxRuns, RunFromJson);
  auto gamble =
      ListField<MaLiGambleStep>(value, "gamble", MaLiRoundRecord::kMaxGambleSteps, StepFromJson);
  const auto taken = IntField(value, "taken", 0, kMostCredits);
  // The exact count of 8 matters because the copy below fills a fixed array of eight. A round
  // without any run is refused, while an empty gamble list is accepted.
  if (!stakes || stakes->size() != 8 || !runs || runs->empty() || !gamble || !taken) {
    return std::nullopt;
  }
  MaLiRoundRecord round;
  std::copy(stakes->begin(), stakes->end(), round.stakes.begin());
  round.runs = std::move(*runs);
  round.gamble = std::move(*gamble);
  round.taken = *taken;
  return round;
}

// Ties the storage key to the reader and the line builder for this record type, so that stored
// JSON is turned into text by the matching pair.
const RoundHistory kMaLiHistory = {
    keys::kHistoryMaLi, RecordLines<MaLiRoundRecord, MaLiRoundRecordFromJson, MaLiRoundLines>};

// Pays are worked out here from the round's present stakes and multipliers, so this has to run
// while the round still holds those of the run being recorded.
MaLiRun DrawnRunRecord(const MaLiRound& round) {
  MaLiRun run;
  const int lit = round.IsTrainLight ? MaLiRound::kTrainLength : 1;
  for (int p = 0; p < lit; ++p) {
    const std::int32_t lamp =
        p == 0 ? round.R_LightNum : round.R_LightNum5[static_cast<std::size_t>(p)];
    run.lit.push_back({lamp, LampPayout(round, round.MyBetCoin, lamp)});
  }
  for (std::int32_t offset : round.SendLight_N) {
    // Send lights are held as offsets, so each is resolved against the stop lamp before its pay
    // can be looked up.
    const std::int32_t lamp = MaLiData01::SendLightTarget(round.R_LightNum, offset);
    run.sent.push_back({lamp, Get_SendWin(round, round.MyBetCoin, lamp)});
  }
  return run;
}

MaLiRoundRecord KeptMaLiRoundRecord(const MaLiRoundRecord& round) {
  MaLiRoundRecord kept = round;
  // Runs are cut first, so the loop below only trims those that stay.
  Clip(kept.runs, MaLiRoundRecord::kMaxRuns);
  for (MaLiRun& run : kept.runs) {
    Clip(run.lit, MaLiRoundRecord::kMaxLit);
    Clip(run.sent, MaLiRoundRecord::kMaxSent);
  }
  Clip(kept.gamble, MaLiRoundRecord::kMaxGambleSteps);
  return kept;
}

void RecordMaLiRound(const MaLiRoundRecord& round) {
  const MaLiRoundRecord kept = KeptMaLiRoundRecord(round);
  // Summed in 64 bits, where eight 32-bit stakes cannot overflow, and only then narrowed to the
  // credit range.
  std::int64_t stake = 0;
  for (std::int32_t s : kept.stakes) stake += s;
  KeepRound(kMaLiHistory, {SaturateCredits(stake), std::max(kept.taken, 0), ToJson(kept)});
}

}  // namespace pa
