// The big/small gamble of a win: the two choice buttons and the blinking that shows the
// outcome the rules settled at the choice.
#include "little_mary/cs_ma_li_open.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_resources.h"
#include "little_mary/ma_li_round_record.h"
#include "little_mary/ma_li_round_rules.h"
#include "platform/audio_source.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/random.h"
#include "platform/services.h"

namespace pa {
namespace {

using M = MaLiData01;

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
  // At 0.025 s a frame the timer gains 2.5, passes 8 on the fourth call, and the fifth reports the
  // blink. What it ran over is dropped, so blinks come slightly slower than their nominal length.
  if (timer < length) {
    timer += GameClock().DeltaTime() * kBlinkTimerSpeed;
    return false;
  }
  timer = 0;
  return true;
}

// The upper bound is exclusive, so this gives 0 to 9.
std::string RandomDigit() { return std::to_string(GameRandom().Range(0, 10)); }

}  // namespace

void Cs_PlayMaLi_UI::MyBTN_Big() { ChooseCompare(kBigGuess); }

void Cs_PlayMaLi_UI::MyBTN_Small() { ChooseCompare(kSmallGuess); }

void Cs_PlayMaLi_UI::ChooseCompare(int bigSmall) {
  if (Shared().Play_Pa != MaLiFlow::kCompare) return;
  MaLiOpen->Sound_Music->Stop();
  SetPlayFlow_A(MaLiFlow::kCompare1);
  Round().Run_Compare1 = kFastBlinks;
  Round().MyCompare_sw = 0;
  Round().MyCompare = bigSmall;
  Round().Start_Compare_sw = Round().Light_Compare_sw;
  GetSoloCompare(Round(), bigSmall, GameRandom());
  RecalledMaLiRound::Get().gamble.push_back(
      {bigSmall, Round().Compare_Num, Round().TotalWinScore > 0, Round().TotalWinScore});
  StoreRound();
}

// A guess judged before a kill blinks again from the choice to the same number.
void Cs_PlayMaLi_UI::ReplayJudgedGuess() {
  Round().Run_Compare1 = kFastBlinks;
  Round().Light_Compare_sw = Round().Start_Compare_sw;
  Proc_Compare(Round(), Round().TotalWinScore > 0 ? 1 : 0);
  SetPlayFlow_A(MaLiFlow::kCompare1);
}

void Cs_PlayMaLi_UI::CompareBlink() {
  Round().Light_Compare_sw = !Round().Light_Compare_sw;
  if (Light_Big != nullptr) Light_Big->SetEnabled(Round().Light_Compare_sw);
  if (Light_Small != nullptr) Light_Small->SetEnabled(!Round().Light_Compare_sw);
}

void Cs_PlayMaLi_UI::Compare_Light_Show() {
  if (!BlinkDue(Compare_cnt, kFastBlinkLength)) return;
  CompareBlink();
  --Round().Run_Compare1;
  if (Text_BigSmall != nullptr) Text_BigSmall->SetText(RandomDigit());
  MaLiOpen->PlaySound_Eft(kRunSound);
  if (Round().Run_Compare1 <= 0) SetPlayFlow_A(MaLiFlow::kCompare2);
}

void Cs_PlayMaLi_UI::Compare_Light_Show2() {
  if (!BlinkDue(Compare_cnt, kSlowBlinkLength)) return;
  if (Text_BigSmall != nullptr) Text_BigSmall->SetText(RandomDigit());
  CompareBlink();
  const bool last_blink = Round().Run_Compare2 == 1;
  --Round().Run_Compare2;
  if (!last_blink) {
    MaLiOpen->PlaySound_Eft(kRunSound);
    return;
  }
  SetPlayFlow_A(MaLiFlow::kCompareOk);
  MaLiOpen->PlaySound_Eft(kEndSound);
  if (Text_BigSmall != nullptr) Text_BigSmall->SetText(std::to_string(Round().Compare_Num));
}

void Cs_PlayMaLi_UI::StepCompareOk() {
  if (Round().TotalWinScore < 1) {
    ShowWin(Round().TotalWinScore);
    HideBonusX2();
    SetPlayFlow_A(MaLiFlow::kPlay);
    EndStoredRound();
    Ck_Ads_ShowCnt();
    PlayEffect(mali_res::kLoseClip);
    return;
  }
  PlayEffect(mali_res::kHaveWinClip);
  ShowWin(Round().TotalWinScore);
  SetPlayFlow_A(MaLiFlow::kCompareOk1);
  Now_Timer.Restart();
  if (Round().Compare_Lv < M::kCompareMaxLv) ++Round().Compare_Lv;
}

void Cs_PlayMaLi_UI::StepCompareOk1() {
  if (Now_Timer.Passed(kNextGuessDelay)) SetPlayFlow_A(MaLiFlow::kCompare);
}

}  // namespace pa
