#include <algorithm>
#include <cstdint>
#include <string>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_rules.h"
#include "platform/log.h"
#include "platform/random.h"
#include "shell/credits.h"

namespace pa {
namespace {

using M = MaLiData01;

constexpr std::int32_t kBig = 1;
constexpr std::int32_t kSmall = 2;

// A big number is 5 to 9, a small one 0 to 4.
std::int32_t DrawNumber(bool big, RandomSource& random) {
  return big ? random.Range(5, 10) : random.Range(0, 5);
}

std::int32_t WinChance(const MaLiRound& round) {
  // The level is ours, but keep the table index inside the table whatever it holds.
  const std::int32_t level = std::clamp<std::int32_t>(round.Compare_Lv, 0, M::kCompareMaxLv);
  return M::CompareWinChance[static_cast<std::size_t>(level)];
}

}  // namespace

void GetSoloCompare(MaLiRound& round, std::int32_t bigSmall, RandomSource& random) {
  round.MyCompare = bigSmall;
  const bool guessed_big = bigSmall == kBig;
  std::int64_t w = round.TotalWinScore;
  const bool right = random.Range(0, 100) < WinChance(round);
  if (right) {
    round.R_Compare = bigSmall;
    round.Compare_Num = DrawNumber(guessed_big, random);
  } else {
    round.R_Compare = guessed_big ? kSmall : kBig;
    round.Compare_Num = DrawNumber(!guessed_big, random);
    w = -w;
  }
  Log::Info("MyCompare=" + std::to_string(round.MyCompare) +
            ",R_Compare=" + std::to_string(round.R_Compare));
  round.Run_Compare1 = 12;
  round.TotalWinScore = w >= 1 ? AddCredits(round.TotalWinScore, w) : 0;
  Proc_Compare(round, SaturateCredits(w));
  round.MyCompare_sw = 1;
}

void Proc_Compare(MaLiRound& round, std::int32_t IsWin) {
  const bool chose_big = round.MyCompare == kBig;
  // The twelve fast blinks bring the lamps back to the state at the choice; six slow blinks
  // keep it and five reverse it, so the lamp left lit names the number's side.
  const bool keeps_lit_side =
      IsWin >= 1 ? chose_big == round.Start_Compare_sw : chose_big != round.Start_Compare_sw;
  round.R_Compare = keeps_lit_side ? 2 : 1;
  round.Run_Compare2 = round.R_Compare + 4;
}

}  // namespace pa
