#include <algorithm>
#include <cstdint>
#include <string>

#include "little_mary/ma_li_data01.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "shell/credits.h"

namespace pa {
namespace {

using M = MaLiData01;

constexpr std::int32_t kBig = 1;
constexpr std::int32_t kSmall = 2;

// A big number is 5 to 9, a small one 0 to 4.
std::int32_t DrawNumber(bool big) {
  return big ? GameRandom().Range(5, 10) : GameRandom().Range(0, 5);
}

std::int32_t WinChance() {
  // The level is ours, but keep the table index inside the table whatever it holds.
  const std::int32_t level = std::clamp<std::int32_t>(M::Get().Compare_Lv, 0, M::kCompareMaxLv);
  return M::CompareWinChance[static_cast<std::size_t>(level)];
}

}  // namespace

void MaLiData01::GetSoloCompare(std::int32_t bigSmall) {
  Get().MyCompare = bigSmall;
  const bool guessed_big = bigSmall == kBig;
  std::int64_t w = Get().TotalWinScore;
  const bool right = GameRandom().Range(0, 100) < WinChance();
  if (right) {
    Get().R_Compare = bigSmall;
    Get().Compare_Num = DrawNumber(guessed_big);
  } else {
    Get().R_Compare = guessed_big ? kSmall : kBig;
    Get().Compare_Num = DrawNumber(!guessed_big);
    w = -w;
  }
  Log::Info("MyCompare=" + std::to_string(Get().MyCompare) +
            ",R_Compare=" + std::to_string(Get().R_Compare));
  Get().Run_Compare1 = 12;
  Get().TotalWinScore = w >= 1 ? AddCredits(Get().TotalWinScore, w) : 0;
  Proc_Compare(SaturateCredits(w));
  Get().MyCompare_sw = 1;
}

void MaLiData01::Proc_Compare(std::int32_t IsWin) {
  const bool chose_big = Get().MyCompare == kBig;
  // The twelve fast blinks bring the lamps back to the state at the choice; six slow blinks
  // keep it and five reverse it, so the lamp left lit names the number's side.
  const bool keeps_lit_side =
      IsWin >= 1 ? chose_big == Get().Start_Compare_sw : chose_big != Get().Start_Compare_sw;
  Get().R_Compare = keeps_lit_side ? 2 : 1;
  Get().Run_Compare2 = Get().R_Compare + 4;
}

}  // namespace pa
