/*
 * Repeats a bet while its button is held: a press starts the timer, a frame that finds the current
 * interval passed places one bet and restarts it, and release ends the repeats.
 */
#include "little_mary/cs_auto_bet_fun.h"

#include "little_mary/cs_play_ma_li_ui.h"

namespace pa {
namespace {

// Six repeats 0.2 s apart, five 0.1 s apart, then every 0.05 s.
constexpr float kFirstInterval = 0.2f;
constexpr float kSecondInterval = 0.1f;
constexpr float kThirdInterval = 0.05f;
constexpr std::int32_t kSecondFrom = 6;
constexpr std::int32_t kThirdAbove = 10;

}  // namespace

void Cs_AutoBet_Fun::OnPointerDown() {
  IsDown = true;
  // The first repeat comes 0.2 s after the press, since the wait starts here.
  Now_Timer.Restart();
  BTN_DownCnt = 0;
  ck_time = kFirstInterval;
}

void Cs_AutoBet_Fun::OnPointerUp() { IsDown = false; }

void Cs_AutoBet_Fun::OnFrame() {
  if (!IsDown || !Now_Timer.Passed(ck_time)) return;
  if (Cs_PlayUI != nullptr) Cs_PlayUI->Do_Btn_MyBet(BTN_Inx);
  Now_Timer.Restart();
  ++BTN_DownCnt;
  // Repeat 6 shortens the wait to 0.1 s and repeat 11 to 0.05 s.
  if (BTN_DownCnt >= kSecondFrom)
    ck_time = BTN_DownCnt > kThirdAbove ? kThirdInterval : kSecondInterval;
}

}  // namespace pa
