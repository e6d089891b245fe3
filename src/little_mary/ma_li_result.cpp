#include <algorithm>
#include <cstdint>
#include <string>

#include "little_mary/ma_li_data01.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/credits.h"
#include "shell/odds_config.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

using M = MaLiData01;

// The odds are stated with both ends of every range included.
std::int32_t UniformInclusive(std::int32_t lo, std::int32_t hi) {
  return GameRandom().Range(lo, hi + 1);
}

std::int32_t Reload(const OddsRange& range) { return UniformInclusive(range.lo, range.hi); }

const LittleMaryOdds& Odds() { return ActiveOdds().little_mary; }

void StoreTrainLightCnt() {
  GameStore().SetInt(keys::kTrainLightCnt, M::Get().TrainLight_Cnt);
  GameStore().Save();
}

std::int32_t DrawTrain() {
  const std::int32_t head = M::get_LightNum(UniformInclusive(1, 6), 0);
  M::Get().IsTrainLight = true;
  for (int k = 0; k < M::kTrainLength; ++k) {
    const std::int32_t lamp = head - k;
    M::Get().R_LightNum5[static_cast<std::size_t>(k)] = lamp < 0 ? lamp + M::kLampCount : lamp;
  }
  M::Get().TrainLight_Cnt = Reload(Odds().train_countdown);
  StoreTrainLightCnt();
  return head;
}

std::int32_t DrawOrdinary() {
  --M::Get().TrainLight_Cnt;  // above 0 here, so this cannot wrap
  StoreTrainLightCnt();
  // The draw falls in one segment of the table; each names where the lamp comes from.
  const auto& segments = Odds().ordinary_lamps;
  std::int32_t whole = 0;
  for (const OrdinarySegment& segment : segments) whole += segment.count;
  std::int32_t b = UniformInclusive(0, whole - 1);
  auto segment = segments.begin();
  while (b >= segment->count) b -= (segment++)->count;
  switch (segment->lamp) {
    case OrdinaryLamp::kAnyLamp:
      return UniformInclusive(1, 22);  // any lamp but the two bars
    case OrdinaryLamp::kSmall:
      return M::get_LightNum(UniformInclusive(1, 6), 0);
    case OrdinaryLamp::kBig7:
      return M::get_LightNum(7, 7);
    case OrdinaryLamp::kBig6:
      return M::get_LightNum(6, 6);
    case OrdinaryLamp::kBig5:
      return M::get_LightNum(5, 5);
    case OrdinaryLamp::kBig1To4:
      break;
  }
  const std::int32_t symbol = UniformInclusive(1, 4);
  return M::get_LightNum(symbol, symbol);
}

// The stop lamps that send lights, in the order of the odds table's send-light counts (big
// bar, big 5, big 7, big 6, small bar); lamps not listed send none.
constexpr std::array<std::int32_t, 5> kSendingLamps = {0, 4, 12, 16, 23};

void DrawSendLights() {
  const auto* lamp = std::find(kSendingLamps.begin(), kSendingLamps.end(), M::Get().R_LightNum);
  if (lamp == kSendingLamps.end()) return;
  const OddsRange& row = Odds().send_lights[static_cast<std::size_t>(lamp - kSendingLamps.begin())];
  // A fixed count takes no draw, so the sequence of draws stays as stated.
  const std::int32_t count = row.lo == row.hi ? row.lo : UniformInclusive(row.lo, row.hi);
  constexpr auto kOffsets = static_cast<std::int32_t>(M::SendLightOffsets.size());
  std::int32_t index = UniformInclusive(0, kOffsets - 2);  // the last entry never starts
  for (std::int32_t i = 0; i < count; ++i) {
    M::Get().SendLight_N.push_back(M::SendLightOffsets[static_cast<std::size_t>(index)]);
    index = index + 1 == kOffsets ? 0 : index + 1;
  }
}

// Only the stop lamp itself starts a free run; a once-more lamp inside a train does not.
void NoteOnceMore(std::int32_t lamp) {
  const std::int32_t type = M::F_Type_A[static_cast<std::size_t>(lamp)];
  if (type == 9) M::Get().R_OnceMore = 2;
  if (type == 10) M::Get().R_OnceMore = 1;
}

}  // namespace

bool MaLiData01::SendsLights(std::int32_t lamp) {
  return std::find(kSendingLamps.begin(), kSendingLamps.end(), lamp) != kSendingLamps.end();
}

std::int32_t MaLiData01::Get_OpenData() {
  Get().IsTrainLight = false;
  Get().R_LightNum5.fill(0);
  // The first draw decides the kind of result, unless a countdown forces one: the table's
  // parts in the order big bar, small bar, train, ordinary.
  const auto& chances = Odds().result_chances;
  const std::int32_t big_bar = chances[0];
  const std::int32_t small_bar = big_bar + chances[1];
  const std::int32_t train = small_bar + chances[2];
  const std::int32_t a = UniformInclusive(0, train + chances[3] - 1);

  // Neither countdown is below 1 when it is counted down, so neither can wrap: reaching 0
  // forces its bar and reloads it, and neither is ever loaded from the settings file.
  --Get().Bar500_Cnt;
  if (a < big_bar || Get().Bar500_Cnt <= 0) {
    Get().Bar500_Cnt = Reload(Odds().big_bar_countdown);
    return get_LightNum(8, 8);
  }
  --Get().Bar100_Cnt;
  if (a < small_bar || Get().Bar100_Cnt <= 0) {
    Get().Bar100_Cnt = Reload(Odds().small_bar_countdown);
    return get_LightNum(8, 0);
  }
  // TrainLight_Cnt comes from the settings file and may hold anything; at 0 or below it
  // forces the train and is reloaded.
  if (a < train || Get().TrainLight_Cnt <= 0) return DrawTrain();
  return DrawOrdinary();
}

bool MaLiData01::GetSoloGameResult(std::int32_t stake) {
  Get().Compare_Lv = 0;
  if (Get().R_OnceMore > 0) {  // a free run stakes nothing
    Get().R_OnceMore = 0;
    stake = 0;
  }
  // The controller has taken this run's stake off MyCoins already, so the balance that had to
  // cover it is MyCoins + stake. Comparing MyCoins itself would refuse a stake of the whole
  // balance after it was paid, and the light ring would never stop.
  const std::int64_t balance_before_stake = std::int64_t{Get().MyCoins} + stake;
  if (balance_before_stake < stake) return false;

  Get().R_LightNum = Get_OpenData();
  Get().SendLight_N.clear();
  if (!Get().IsTrainLight) DrawSendLights();
  Get().R_Rate_a = UniformInclusive(0, 2);
  Get().R_Rate_b = UniformInclusive(0, 2);
  Get().R_Start_Ok = 1;
  Get().R_WinScore = 0;
  return true;
}

std::int32_t MaLiData01::GetWinScore(MaLiBets bet) {
  for (int p = 0; p < kTrainLength; ++p) {
    if (p >= 1 && !Get().IsTrainLight) break;
    const std::int32_t lamp =
        p == 0 ? Get().R_LightNum : Get().R_LightNum5[static_cast<std::size_t>(p)];
    if (p == 0) NoteOnceMore(lamp);
    Get().R_WinScore = AddCredits(Get().R_WinScore, LampPayout(bet, lamp));
    Log::Info("R_WinScore_" + std::to_string(p) + ":" + std::to_string(Get().R_WinScore));
  }
  return Get().R_OnceMore;
}

MaLiResultKind MaLiData01::ResultKind() {
  constexpr std::int32_t kBigBarLamp = 0;
  constexpr std::int32_t kSmallBarLamp = 23;
  if (Get().IsTrainLight) return MaLiResultKind::Train;
  if (Get().R_LightNum == kBigBarLamp) return MaLiResultKind::BigBar;
  if (Get().R_LightNum == kSmallBarLamp) return MaLiResultKind::SmallBar;
  return MaLiResultKind::Ordinary;
}

std::int32_t MaLiData01::RoundWin(MaLiBets bet) {
  std::int32_t win = Get().R_WinScore;
  for (std::int32_t offset : Get().SendLight_N) {
    win = AddCredits(win, Get_SendWin(bet, SendLightTarget(Get().R_LightNum, offset)));
  }
  return win;
}

}  // namespace pa
