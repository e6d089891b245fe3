#include "little_mary/ma_li_round_record.h"

#include <algorithm>
#include <limits>

#include "shell/credits.h"
#include "shell/record_json.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using Json = nlohmann::json;

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLastLamp = 23;
constexpr std::int32_t kLastNumber = 9;

Json LampsJson(const std::vector<MaLiLampPay>& lamps) {
  Json list = Json::array();
  for (const MaLiLampPay& lamp : lamps) list.push_back({{"lamp", lamp.lamp}, {"pay", lamp.pay}});
  return list;
}

std::optional<std::vector<MaLiLampPay>> LampsField(const Json& object, const char* key,
                                                   std::size_t max_size) {
  const Json* list = ArrayField(object, key, max_size);
  if (list == nullptr) return std::nullopt;
  std::vector<MaLiLampPay> lamps;
  for (const Json& entry : *list) {
    const auto lamp = IntField(entry, "lamp", 0, kLastLamp);
    const auto pay = IntField(entry, "pay", 0, kMost);
    if (!lamp || !pay) return std::nullopt;
    lamps.push_back({*lamp, *pay});
  }
  return lamps;
}

std::optional<MaLiRun> RunFromJson(const Json& value) {
  auto lit = LampsField(value, "lit", MaLiRoundRecord::kMaxLit);
  auto sent = LampsField(value, "sent", MaLiRoundRecord::kMaxSent);
  if (!lit || lit->empty() || !sent) return std::nullopt;
  return MaLiRun{std::move(*lit), std::move(*sent)};
}

std::optional<MaLiGambleStep> StepFromJson(const Json& value) {
  const auto guess = IntField(value, "guess", 1, 2);
  const auto number = IntField(value, "number", 0, kLastNumber);
  const auto won = IntField(value, "won", 0, 1);
  const auto win = IntField(value, "win", 0, kMost);
  if (!guess || !number || !won || !win) return std::nullopt;
  return MaLiGambleStep{*guess, *number, *won == 1, *win};
}

template <class T>
void Clip(std::vector<T>& list, std::size_t most) {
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
    steps.push_back({{"guess", step.guess},
                     {"number", step.number},
                     {"won", step.won ? 1 : 0},
                     {"win", step.win_after}});
  }
  return {
      {"stakes", Json(round.stakes)}, {"runs", runs}, {"gamble", steps}, {"taken", round.taken}};
}

std::optional<MaLiRoundRecord> MaLiRoundFromJson(const Json& value) {
  const auto stakes = IntArrayField(value, "stakes", 8, 0, kMost);
  const Json* runs = ArrayField(value, "runs", MaLiRoundRecord::kMaxRuns);
  const Json* steps = ArrayField(value, "gamble", MaLiRoundRecord::kMaxGambleSteps);
  const auto taken = IntField(value, "taken", 0, kMost);
  if (!stakes || stakes->size() != 8 || runs == nullptr || runs->empty() || steps == nullptr ||
      !taken) {
    return std::nullopt;
  }
  MaLiRoundRecord round;
  std::copy(stakes->begin(), stakes->end(), round.stakes.begin());
  round.taken = *taken;
  for (const Json& entry : *runs) {
    auto run = RunFromJson(entry);
    if (!run) return std::nullopt;
    round.runs.push_back(std::move(*run));
  }
  for (const Json& entry : *steps) {
    const auto step = StepFromJson(entry);
    if (!step) return std::nullopt;
    round.gamble.push_back(*step);
  }
  return round;
}

const RoundHistory kMaLiHistory = {
    keys::kHistoryMaLi, [](const Json& detail) -> std::optional<std::vector<std::string>> {
      const std::optional<MaLiRoundRecord> round = MaLiRoundFromJson(detail);
      if (!round) return std::nullopt;
      return MaLiRoundLines(*round);
    }};

void RecordMaLiRound(const MaLiRoundRecord& round) {
  MaLiRoundRecord kept = round;
  Clip(kept.runs, MaLiRoundRecord::kMaxRuns);
  for (MaLiRun& run : kept.runs) {
    Clip(run.lit, MaLiRoundRecord::kMaxLit);
    Clip(run.sent, MaLiRoundRecord::kMaxSent);
  }
  Clip(kept.gamble, MaLiRoundRecord::kMaxGambleSteps);
  std::int64_t stake = 0;
  for (std::int32_t s : kept.stakes) stake += s;
  KeepRound(kMaLiHistory, {SaturateCredits(stake), std::max(kept.taken, 0), ToJson(kept)});
}

}  // namespace pa
