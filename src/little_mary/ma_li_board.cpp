/*
 * Works out what a lamp pays and finds lamps on the ring. LampMultiplier reads the active odds for
 * a lamp, and LampPayout multiplies that by the stake on the lamp's symbol; Get_SendWin applies
 * the same rule to a send light's lamp. get_LightNum goes the other way, from a symbol and size to
 * a lamp.
 */
#include <array>
#include <cstdint>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"
#include "platform/random.h"
#include "shell/credits.h"
#include "shell/odds_config.h"

namespace pa {
namespace {

constexpr std::int32_t kBar = 8;
constexpr std::int32_t kNoMatchLamp = 2;

bool IsLamp(std::int32_t lamp) { return lamp >= 0 && lamp < MaLiData01::kLampCount; }

// An index outside the three rates yields 0, which LampPayout then treats as a lamp that pays
// nothing.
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
  // Lamps 4 and 5 both carry symbol 5, but F_Type_B is 5 and 0: lamp 4 pays by rate_b, lamp 5 the
  // fixed small pay.
  if (F_Type_B[lamp] == 0) return symbol == kBar ? pays.small_bar_pay : pays.small_pay;
  if (symbol == 1) return pays.big_1_pay;
  if (symbol <= 4) return RateAt(pays.big_2_4_pays, rate_a);
  if (symbol < kBar) return RateAt(pays.big_5_7_pays, rate_b);
  return pays.big_bar_pay;
}

std::int32_t LampPayout(const MaLiRound& round, MaLiBets bet, std::int32_t lamp) {
  if (!IsLamp(lamp)) return 0;
  const std::int32_t multiplier = MaLiData01::LampMultiplier(lamp, round.R_Rate_a, round.R_Rate_b);
  // This must precede the stake lookup: once-more types 9 and 10 would otherwise index it with 8
  // and 9, past the places of symbols 1 to 8.
  if (multiplier == 0) return 0;
  // Stakes are at most 99 in play (99 x 500 at most); the bet array itself is unchecked.
  return MultiplyCredits(bet[static_cast<std::size_t>(MaLiData01::F_Type_A[lamp] - 1)], multiplier);
}

std::int32_t Get_SendWin(const MaLiRound& round, MaLiBets bet, std::int32_t r_num) {
  return LampPayout(round, bet, r_num);
}

std::int32_t MaLiData01::SendLightTarget(std::int32_t lamp, std::int32_t offset) {
  // Both are inside the ring (offsets come from SendLightOffsets), so one wrap suffices.
  const std::int32_t target = lamp + offset;
  // Lamp 20 with offset 22 gives 42, which wraps to 18.
  return target >= kLampCount ? target - kLampCount : target;
}

std::int32_t get_LightNum(std::int32_t type_a, std::int32_t type_b, RandomSource& random) {
  constexpr int kLamps = MaLiData01::kLampCount;
  // The search goes forward from a random lamp to the first match. Big 1 stands at 1, 7, 13 and
  // 19, so each is reached from six starting lamps; a start at 8 ends at 13.
  std::int32_t lamp = random.Range(0, kLamps);
  for (int step = 0; step < kLamps; ++step) {
    if (MaLiData01::F_Type_A[lamp] == type_a && MaLiData01::F_Type_B[lamp] == type_b) return lamp;
    lamp = lamp + 1 == kLamps ? 0 : lamp + 1;
  }
  // A pair found on no lamp yields lamp 2, a real small lamp of symbol 1, so callers cannot
  // recognise it as a failure.
  return kNoMatchLamp;
}

}  // namespace pa
