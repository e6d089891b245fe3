#include <array>
#include <cstdint>

#include "little_mary/ma_li_data01.h"
#include "platform/random.h"
#include "platform/services.h"
#include "shell/credits.h"
#include "shell/odds_config.h"

namespace pa {
namespace {

constexpr std::int32_t kBar = 8;
constexpr std::int32_t kNoMatchLamp = 2;

bool IsLamp(std::int32_t lamp) { return lamp >= 0 && lamp < MaLiData01::kLampCount; }

std::int32_t RateAt(const std::array<std::int32_t, 3>& rates, std::int32_t index) {
  return index >= 0 && index < static_cast<std::int32_t>(rates.size())
             ? rates[static_cast<std::size_t>(index)]
             : 0;
}

}  // namespace

std::int32_t MaLiData01::LampMultiplier(std::int32_t lamp, std::int32_t rate_a,
                                        std::int32_t rate_b) {
  if (!IsLamp(lamp)) return 0;
  const std::int32_t symbol = F_Type_A[lamp];
  if (symbol < 1 || symbol > kBar) return 0;
  const LittleMaryOdds& pays = ActiveOdds().little_mary;
  if (F_Type_B[lamp] == 0) return symbol == kBar ? pays.small_bar_pay : pays.small_pay;
  if (symbol == 1) return pays.big_1_pay;
  if (symbol <= 4) return RateAt(pays.big_2_4_pays, rate_a);
  if (symbol < kBar) return RateAt(pays.big_5_7_pays, rate_b);
  return pays.big_bar_pay;
}

std::int32_t MaLiData01::LampPayout(MaLiBets bet, std::int32_t lamp) {
  if (!IsLamp(lamp)) return 0;
  const std::int32_t multiplier = LampMultiplier(lamp, Get().R_Rate_a, Get().R_Rate_b);
  if (multiplier == 0) return 0;
  // Stakes are at most 99 in play (99 x 500 at most); the bet array itself is unchecked.
  return MultiplyCredits(bet[static_cast<std::size_t>(F_Type_A[lamp] - 1)], multiplier);
}

std::int32_t MaLiData01::Get_SendWin(MaLiBets bet, std::int32_t r_num) {
  return LampPayout(bet, r_num);
}

std::int32_t MaLiData01::SendLightTarget(std::int32_t lamp, std::int32_t offset) {
  // Both are inside the ring (offsets come from SendLightOffsets), so one wrap suffices.
  const std::int32_t target = lamp + offset;
  return target >= kLampCount ? target - kLampCount : target;
}

std::int32_t MaLiData01::get_LightNum(std::int32_t type_a, std::int32_t type_b) {
  std::int32_t lamp = GameRandom().Range(0, kLampCount);
  for (int step = 0; step < kLampCount; ++step) {
    if (F_Type_A[lamp] == type_a && F_Type_B[lamp] == type_b) return lamp;
    lamp = lamp + 1 == kLampCount ? 0 : lamp + 1;
  }
  return kNoMatchLamp;
}

}  // namespace pa
