/*
 * Repeats a bet while its button is held. OnPointerDown starts the timer but places no bet itself;
 * each time the interval runs out, OnFrame calls Do_Btn_MyBet, restarts the timer and picks the
 * next interval.
 */
#include "little_mary/cs_auto_bet_fun.h"

#include "little_mary/cs_play_ma_li_ui.h"
#include "shell/delay_timer.h"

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
  DelayTime_00();
  BTN_DownCnt = 0;
  ck_time = kFirstInterval;
}

void Cs_AutoBet_Fun::OnPointerUp() { IsDown = false; }

void Cs_AutoBet_Fun::OnFrame() {
  if (!IsDown || !DelayTime_Ck(ck_time)) return;
  if (Cs_PlayUI != nullptr) Cs_PlayUI->Do_Btn_MyBet(BTN_Inx);
  DelayTime_00();
  ++BTN_DownCnt;
  // The count includes the repeat just made: the sixth sets 0.1 s for repeats 7 to 11, the
  // eleventh sets 0.05 s.
  if (BTN_DownCnt >= kSecondFrom)
    ck_time = BTN_DownCnt > kThirdAbove ? kThirdInterval : kSecondInterval;
}

void Cs_AutoBet_Fun::DelayTime_00() { Now_Timer = DelayTimerNow(); }

bool Cs_AutoBet_Fun::DelayTime_Ck(float _time) const { return DelayTimerPassed(Now_Timer, _time); }

}  // namespace pa
