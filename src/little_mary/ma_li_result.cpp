#include <algorithm>
#include <cstdint>
#include <string>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"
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
std::int32_t UniformInclusive(RandomSource& random, std::int32_t lo, std::int32_t hi) {
  return random.Range(lo, hi + 1);
}

std::int32_t Reload(RandomSource& random, const OddsRange& range) {
  return UniformInclusive(random, range.lo, range.hi);
}

const LittleMaryOdds& Odds() { return ActiveOdds().little_mary; }

void StoreTrainLightCnt(const MaLiRound& round) {
  GameStore().SetInt(keys::kTrainLightCnt, round.TrainLight_Cnt);
  GameStore().Save();
}

std::int32_t DrawTrain(MaLiRound& round, RandomSource& random) {
  const std::int32_t head = get_LightNum(UniformInclusive(random, 1, 6), 0, random);
  round.IsTrainLight = true;
  for (int k = 0; k < M::kTrainLength; ++k) {
    const std::int32_t lamp = head - k;
    round.R_LightNum5[static_cast<std::size_t>(k)] = lamp < 0 ? lamp + M::kLampCount : lamp;
  }
  round.TrainLight_Cnt = Reload(random, Odds().train_countdown);
  StoreTrainLightCnt(round);
  return head;
}

std::int32_t DrawOrdinary(MaLiRound& round, RandomSource& random) {
  --round.TrainLight_Cnt;  // above 0 here, so this cannot wrap
  StoreTrainLightCnt(round);
  // The draw falls in one segment of the table; each names where the lamp comes from.
  const auto& segments = Odds().ordinary_lamps;
  std::int32_t whole = 0;
  for (const OrdinarySegment& segment : segments) whole += segment.count;
  std::int32_t b = UniformInclusive(random, 0, whole - 1);
  auto segment = segments.begin();
  while (b >= segment->count) b -= (segment++)->count;
  switch (segment->lamp) {
    case OrdinaryLamp::kAnyLamp:
      return UniformInclusive(random, 1, 22);  // any lamp but the two bars
    case OrdinaryLamp::kSmall:
      return get_LightNum(UniformInclusive(random, 1, 6), 0, random);
    case OrdinaryLamp::kBig7:
      return get_LightNum(7, 7, random);
    case OrdinaryLamp::kBig6:
      return get_LightNum(6, 6, random);
    case OrdinaryLamp::kBig5:
      return get_LightNum(5, 5, random);
    case OrdinaryLamp::kBig1To4:
      break;
  }
  const std::int32_t symbol = UniformInclusive(random, 1, 4);
  return get_LightNum(symbol, symbol, random);
}

// The stop lamps that send lights, in the order of the odds table's send-light counts (big
// bar, big 5, big 7, big 6, small bar); lamps not listed send none.
constexpr std::array<std::int32_t, 5> kSendingLamps = {0, 4, 12, 16, 23};

void DrawSendLights(MaLiRound& round, RandomSource& random) {
  const auto* lamp = std::find(kSendingLamps.begin(), kSendingLamps.end(), round.R_LightNum);
  if (lamp == kSendingLamps.end()) return;
  const OddsRange& row = Odds().send_lights[static_cast<std::size_t>(lamp - kSendingLamps.begin())];
  // A fixed count takes no draw, so the sequence of draws stays as stated.
  const std::int32_t count = row.lo == row.hi ? row.lo : UniformInclusive(random, row.lo, row.hi);
  constexpr auto kOffsets = static_cast<std::int32_t>(M::SendLightOffsets.size());
  std::int32_t index = UniformInclusive(random, 0, kOffsets - 2);  // the last entry never starts
  for (std::int32_t i = 0; i < count; ++i) {
    round.SendLight_N.push_back(M::SendLightOffsets[static_cast<std::size_t>(index)]);
    index = index + 1 == kOffsets ? 0 : index + 1;
  }
}

// Only the stop lamp itself starts a free run; a once-more lamp inside a train does not.
void NoteOnceMore(MaLiRound& round, std::int32_t lamp) {
  const std::int32_t type = M::F_Type_A[static_cast<std::size_t>(lamp)];
  if (type == 9) round.R_OnceMore = 2;
  if (type == 10) round.R_OnceMore = 1;
}

}  // namespace

bool MaLiData01::SendsLights(std::int32_t lamp) {
  return std::find(kSendingLamps.begin(), kSendingLamps.end(), lamp) != kSendingLamps.end();
}

std::int32_t Get_OpenData(MaLiRound& round, RandomSource& random) {
  round.IsTrainLight = false;
  round.R_LightNum5.fill(0);
  // The first draw decides the kind of result, unless a countdown forces one: the table's
  // parts in the order big bar, small bar, train, ordinary.
  const auto& chances = Odds().result_chances;
  const std::int32_t big_bar = chances[0];
  const std::int32_t small_bar = big_bar + chances[1];
  const std::int32_t train = small_bar + chances[2];
  const std::int32_t a = UniformInclusive(random, 0, train + chances[3] - 1);

  // Neither countdown is below 1 when it is counted down, so neither can wrap: reaching 0
  // forces its bar and reloads it, and neither is ever loaded from the settings file.
  --round.Bar500_Cnt;
  if (a < big_bar || round.Bar500_Cnt <= 0) {
    round.Bar500_Cnt = Reload(random, Odds().big_bar_countdown);
    return get_LightNum(8, 8, random);
  }
  --round.Bar100_Cnt;
  if (a < small_bar || round.Bar100_Cnt <= 0) {
    round.Bar100_Cnt = Reload(random, Odds().small_bar_countdown);
    return get_LightNum(8, 0, random);
  }
  // TrainLight_Cnt comes from the settings file and may hold anything; at 0 or below it
  // forces the train and is reloaded.
  if (a < train || round.TrainLight_Cnt <= 0) return DrawTrain(round, random);
  return DrawOrdinary(round, random);
}

bool GetSoloGameResult(MaLiRound& round, std::int32_t balance, std::int32_t stake,
                       RandomSource& random) {
  round.Compare_Lv = 0;
  if (round.R_OnceMore > 0) {  // a free run stakes nothing
    round.R_OnceMore = 0;
    stake = 0;
  }
  // The controller has taken this run's stake off the balance already, so the balance that
  // had to cover it is balance + stake. Comparing the balance itself would refuse a stake of
  // the whole balance after it was paid, and the light ring would never stop.
  const std::int64_t balance_before_stake = std::int64_t{balance} + stake;
  if (balance_before_stake < stake) return false;

  round.R_LightNum = Get_OpenData(round, random);
  round.SendLight_N.clear();
  round.s_inx = 0;
  if (!round.IsTrainLight) DrawSendLights(round, random);
  round.R_Rate_a = UniformInclusive(random, 0, 2);
  round.R_Rate_b = UniformInclusive(random, 0, 2);
  round.R_Start_Ok = 1;
  round.R_WinScore = 0;
  return true;
}

std::int32_t GetWinScore(MaLiRound& round, MaLiBets bet) {
  for (int p = 0; p < M::kTrainLength; ++p) {
    if (p >= 1 && !round.IsTrainLight) break;
    const std::int32_t lamp =
        p == 0 ? round.R_LightNum : round.R_LightNum5[static_cast<std::size_t>(p)];
    if (p == 0) NoteOnceMore(round, lamp);
    round.R_WinScore = AddCredits(round.R_WinScore, LampPayout(round, bet, lamp));
    Log::Info("R_WinScore_" + std::to_string(p) + ":" + std::to_string(round.R_WinScore));
  }
  return round.R_OnceMore;
}

MaLiResultKind ResultKind(const MaLiRound& round) {
  constexpr std::int32_t kBigBarLamp = 0;
  constexpr std::int32_t kSmallBarLamp = 23;
  if (round.IsTrainLight) return MaLiResultKind::Train;
  if (round.R_LightNum == kBigBarLamp) return MaLiResultKind::BigBar;
  if (round.R_LightNum == kSmallBarLamp) return MaLiResultKind::SmallBar;
  return MaLiResultKind::Ordinary;
}

std::int32_t RoundWin(const MaLiRound& round, MaLiBets bet) {
  std::int32_t win = round.R_WinScore;
  for (std::int32_t offset : round.SendLight_N) {
    win = AddCredits(
        win, Get_SendWin(round, bet, MaLiData01::SendLightTarget(round.R_LightNum, offset)));
  }
  return win;
}

}  // namespace pa
