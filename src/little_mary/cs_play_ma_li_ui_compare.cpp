// The big/small gamble of a win: the two choice buttons and the blinking that shows the
// outcome the rules settled at the choice.
#include "little_mary/cs_ma_li_open.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_resources.h"
#include "platform/audio_source.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/random.h"
#include "platform/services.h"

namespace pa {
namespace {

using M = MaLiData01;
namespace flow = mali_flow;

constexpr int kBigGuess = 1;
constexpr int kSmallGuess = 2;
constexpr int kFastBlinks = 12;
// The blink timer counts a hundred a second: 0.08 s a fast blink, 0.6 s a slow one.
constexpr float kBlinkTimerSpeed = 100;
constexpr float kFastBlinkLength = 8;
constexpr float kSlowBlinkLength = 60;
constexpr float kNextGuessDelay = 1.5f;
constexpr int kRunSound = 1;
constexpr int kEndSound = 2;

// Advances the blink timer; true when a blink is due (the timer then starts again).
bool BlinkDue(float& timer, float length) {
  if (timer < length) {
    timer += GameClock().DeltaTime() * kBlinkTimerSpeed;
    return false;
  }
  timer = 0;
  return true;
}

std::string RandomDigit() { return std::to_string(GameRandom().Range(0, 10)); }

}  // namespace

void Cs_PlayMaLi_UI::MyBTN_Big() { ChooseCompare(kBigGuess); }

void Cs_PlayMaLi_UI::MyBTN_Small() { ChooseCompare(kSmallGuess); }

void Cs_PlayMaLi_UI::ChooseCompare(int bigSmall) {
  if (Shared().Play_Pa != flow::kCompare) return;
  MaLiOpen->Sound_Music->Stop();
  SetPlayFlow_A(flow::kCompare1);
  M::Get().Run_Compare1 = kFastBlinks;
  M::Get().MyCompare_sw = 0;
  M::Get().MyCompare = bigSmall;
  M::Get().Start_Compare_sw = M::Get().Light_Compare_sw;
  M::GetSoloCompare(bigSmall);
}

void Cs_PlayMaLi_UI::CompareBlink() {
  M::Get().Light_Compare_sw = !M::Get().Light_Compare_sw;
  if (Light_Big != nullptr) Light_Big->SetEnabled(M::Get().Light_Compare_sw);
  if (Light_Small != nullptr) Light_Small->SetEnabled(!M::Get().Light_Compare_sw);
}

void Cs_PlayMaLi_UI::Compare_Light_Show() {
  if (!BlinkDue(Compare_cnt, kFastBlinkLength)) return;
  CompareBlink();
  --M::Get().Run_Compare1;
  if (Text_BigSmall != nullptr) Text_BigSmall->SetText(RandomDigit());
  MaLiOpen->PlaySound_Eft(kRunSound);
  if (M::Get().Run_Compare1 <= 0) SetPlayFlow_A(flow::kCompare2);
}

void Cs_PlayMaLi_UI::Compare_Light_Show2() {
  if (!BlinkDue(Compare_cnt, kSlowBlinkLength)) return;
  if (Text_BigSmall != nullptr) Text_BigSmall->SetText(RandomDigit());
  CompareBlink();
  const bool last_blink = M::Get().Run_Compare2 == 1;
  --M::Get().Run_Compare2;
  if (!last_blink) {
    MaLiOpen->PlaySound_Eft(kRunSound);
    return;
  }
  SetPlayFlow_A(flow::kCompareOk);
  MaLiOpen->PlaySound_Eft(kEndSound);
  if (Text_BigSmall != nullptr) Text_BigSmall->SetText(std::to_string(M::Get().Compare_Num));
}

void Cs_PlayMaLi_UI::StepCompareOk() {
  if (M::Get().TotalWinScore < 1) {
    ShowWin(M::Get().TotalWinScore);
    HideBonusX2();
    SetPlayFlow_A(flow::kPlay);
    Ck_Ads_ShowCnt();
    PlayEffect(mali_res::kLoseClip);
    return;
  }
  PlayEffect(mali_res::kHaveWinClip);
  ShowWin(M::Get().TotalWinScore);
  SetPlayFlow_A(flow::kCompareOk1);
  Now_Timer.Restart();
  if (M::Get().Compare_Lv < M::kCompareMaxLv) ++M::Get().Compare_Lv;
}

void Cs_PlayMaLi_UI::StepCompareOk1() {
  if (Now_Timer.Passed(kNextGuessDelay)) SetPlayFlow_A(flow::kCompare);
}

}  // namespace pa
