/*
 * Runs a round as a state machine on the shared Play_Pa, one step a frame. GoPlay takes the stake,
 * starts the ring and has DrawRun settle the result at once; the lamps then only reveal it. When
 * the ring stops, the win goes on the board, send lights add to it one by one, and it waits in
 * kCompare until it is taken. TakeWin hands it to a frame-by-frame count into the balance, and
 * EndRound closes the round. A once-more result loops back to the ring without a new stake.
 * Stakes, win and result live in MaLiData01's round.
 */
#include "little_mary/cs_play_ma_li_ui.h"

#include "little_mary/cs_ma_li_open.h"
#include "little_mary/cs_send_light.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_resources.h"
#include "little_mary/ma_li_round_record.h"
#include "little_mary/ma_li_round_rules.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/credits.h"
#include "shell/flow_steps.h"
#include "shell/gs_data.h"
#include "shell/play_flow.h"
#include "shell/play_statistics.h"
#include "shell/settings_keys.h"
#include "shell/win_feedback.h"

namespace pa {
namespace {

using M = MaLiData01;

constexpr float kSendLightGap = 1.0f;   // between two send lights
constexpr float kAutoTakeDelay = 1.5f;  // auto-play takes a win after this
constexpr float kRoundPause = 1.0f;     // auto-play's pause between rounds
constexpr float kOnceMoreDelay = 1.0f;  // before a free run
constexpr int kFirstTrainLightCnt = 2;  // first visit: 2 to 9 ordinary results to a train
constexpr int kTrainLightCntEnd = 10;

// Counting a win in: 1 credit a frame, from this frame on 100 more while more than 100 is
// left, and from the next threshold on 1000 more while more than 1000 is left.
constexpr std::int32_t kFastCountFrame = 51;
constexpr std::int32_t kFasterCountFrame = 101;

bool IsTrainResultNow() { return Cs_PlayMaLi_UI::Round().R_LightNum5[M::kTrainLength - 1] != 0; }

}  // namespace

// The flow belongs to the shared state, so other components such as the win banner read the same
// value.
void Cs_PlayMaLi_UI::SetPlayFlow_A(MaLiFlow togo) { ChangePlayFlowLogged(Shared().Play_Pa, togo); }

MaLiRound& Cs_PlayMaLi_UI::Round() { return M::Get().round; }

void Cs_PlayMaLi_UI::OnCreated() {
  // A new screen starts with a clear board, no bet memory and nothing to count in.
  Round().MyBetCoin = {};
  Round().MyBetCoin_Bk = {};
  Round().s_inx = 0;
  Round().Need_AddWinScore = 0;
  Round().WinToPointCount1 = 0;
  SettingsStore& store = GameStore();
  // Drawn even when a stored count replaces it, so opening the screen uses up this random number
  // either way.
  Round().TrainLight_Cnt = GameRandom().Range(kFirstTrainLightCnt, kTrainLightCntEnd);
  if (store.HasKey(keys::kTrainLightCnt)) {
    Round().TrainLight_Cnt = store.GetInt(keys::kTrainLightCnt);
  } else {
    store.SetInt(keys::kTrainLightCnt, Round().TrainLight_Cnt);
    store.Save();
  }
  Ads_cnt01 = Ads_NeedCnt;
  if (store.HasKey(keys::kAdsCnt01)) {
    Ads_cnt01 = store.GetInt(keys::kAdsCnt01);
    Log::Info("Ads_cnt01:" + std::to_string(Ads_cnt01));
  } else {
    SaveAdsCnt01();
  }
  Sound_Eft = Object().AddComponent<AudioSource>();
  Sound_Eft->SetLinearRolloff(true);
  // Rounds played here change this figure, and SaveBalance writes it to the store.
  M::Get().MyCoins = GsData::Get().MyCoins;
}

// IniGame01: the screen's resting look.
void Cs_PlayMaLi_UI::OnFirstEnabled() {
  for (Label* label : Txt_Bet) {
    if (label != nullptr) label->SetText("0");
  }
  Shared().Play_Pa = MaLiFlow::kInit;
  IsAutoPlay = false;
  Round().R_OnceMore = 0;
  if (MyBtn_AutoIng != nullptr) MyBtn_AutoIng->Object().SetActive(false);
  if (Light_Big != nullptr) Light_Big->SetEnabled(false);
  if (Light_Small != nullptr) Light_Small->SetEnabled(false);
  if (MaLiOpen != nullptr) MaLiOpen->OpenFlow_PB = MaLiRingFlow::kInit;
  ShowBalance();
  ShowWin(0);
  Shared().TotalBet = 0;
  if (Txt_TotalBet != nullptr) Txt_TotalBet->SetText("0");
  ShowBetAllStake();
  // Comes last because the lines above reset the flow, the win and the total bet, and would wipe a
  // round restored before them.
  ResumeStoredRound();
}

void Cs_PlayMaLi_UI::OnFrame() {
  static constexpr FlowStep<Cs_PlayMaLi_UI, MaLiFlow> kSteps[] = {
      {MaLiFlow::kInit, &Cs_PlayMaLi_UI::StepInit},
      {MaLiFlow::kPlay, &Cs_PlayMaLi_UI::StepPlay},
      {MaLiFlow::kRunLight, &Cs_PlayMaLi_UI::StepRunLight},
      {MaLiFlow::kSendMode, &Cs_PlayMaLi_UI::StepSendMode},
      {MaLiFlow::kSendMode01, &Cs_PlayMaLi_UI::StepSendMode01},
      {MaLiFlow::kCompare, &Cs_PlayMaLi_UI::StepCompare},
      {MaLiFlow::kCompare1, &Cs_PlayMaLi_UI::Compare_Light_Show},
      {MaLiFlow::kCompare2, &Cs_PlayMaLi_UI::Compare_Light_Show2},
      {MaLiFlow::kCompareOk, &Cs_PlayMaLi_UI::StepCompareOk},
      {MaLiFlow::kCompareOk1, &Cs_PlayMaLi_UI::StepCompareOk1},
      {MaLiFlow::kAddWinScore, &Cs_PlayMaLi_UI::StepAddWinScore},
      {MaLiFlow::kAutoPlayDelay, &Cs_PlayMaLi_UI::StepAutoPlayDelay},
      {MaLiFlow::kGoOnceMore, &Cs_PlayMaLi_UI::StepGoOnceMore},
      {MaLiFlow::kAdsCnt02, &Cs_PlayMaLi_UI::StepAdsCnt02},
      {MaLiFlow::kWaitAD, &Cs_PlayMaLi_UI::StepWaitAD},
      {MaLiFlow::kAdsCnt01, &Cs_PlayMaLi_UI::StepAdsCnt01},
      {MaLiFlow::kGoLobby, &Cs_PlayMaLi_UI::StepGoLobby},
      {MaLiFlow::kGoLobby01, &Cs_PlayMaLi_UI::StepGoLobby01},
      {MaLiFlow::kGoLobby02, &Cs_PlayMaLi_UI::StepGoLobby02},
      {MaLiFlow::kExitGame, &Cs_PlayMaLi_UI::StepExitGame},
  };
  RunFlowStep(*this, Shared().Play_Pa, kSteps);
  // Runs in every state, after the state's own step.
  Check_AdsBonusX2();
}

void Cs_PlayMaLi_UI::StepInit() { SetPlayFlow_A(MaLiFlow::kPlay); }

void Cs_PlayMaLi_UI::StepPlay() {
  // GoPlay is false when the credits do not cover the stake, and that ends auto-play. An empty
  // board returns true, so auto-play stays on and tries again next frame.
  if (IsAutoPlay && !GoPlay()) SetAutoPlay(false);
}

bool Cs_PlayMaLi_UI::GoPlay() {
  for (GameObject* light : Go_Light) GetScene().Destroy(light);
  Go_Light.clear();
  // Points into one of the send lights just destroyed, so it must not outlive them.
  Cs_obj = nullptr;
  MaLiOpen->Open_GoEnd();
  // A once-more run may have cleared half of the stakes, so they are brought back from the bet
  // memory before the total is taken.
  Back_MyBetData();
  Get_TotalMyBet();
  if (Shared().TotalBet <= 0) {
    Round().R_OnceMore = 0;
    Back_MyBetData();
    return true;
  }
  // Nothing has been taken or recorded yet, so returning here leaves the credits as they were.
  if (M::Get().MyCoins < Shared().TotalBet) {
    Get_FreeChip_Tip();
    return false;
  }
  G_TotalBet += Shared().TotalBet;
  RecordStake(kLittleMaryStatistics, Shared().TotalBet);
  RecalledMaLiRound::Get() = {};
  // Noted before the draw, because CheckIsOnceMore may later clear some of the stakes; DrawRun
  // adds its runs to this same record.
  RecalledMaLiRound::Get().stakes = Round().MyBetCoin;
  // The stake is widened to 64 bits before it is negated.
  M::Get().MyCoins = AddCredits(M::Get().MyCoins, -std::int64_t{Shared().TotalBet});
  ShowBalance();
  SaveBalance();  // the stake stays taken whatever the draw's own saves
  HideBonusX2();  // an offer for the last round's win ends with it
  // Has to come before DrawRun: it clears R_Start_Ok, the sign the ring waits for before it lands.
  MaLiOpen->Start_RunLight(0);
  SetPlayFlow_A(MaLiFlow::kRunLight);
  DrawRun();
  return true;
}

void Cs_PlayMaLi_UI::DrawRun() {
  // The credits passed here already have a paid run's stake taken off. Without a result nothing is
  // scored, recorded or stored.
  if (!GetSoloGameResult(Round(), MaLiData01::Get().MyCoins, Shared().TotalBet, GameRandom()))
    return;
  GetWinScore(Round(), Round().MyBetCoin);
  // Free runs come through here too, so one paid round can hold several runs.
  RecalledMaLiRound::Get().runs.push_back(DrawnRunRecord(Round()));
  RecordKind(kLittleMaryStatistics, static_cast<std::size_t>(ResultKind(Round())));
  RecordWin(kLittleMaryStatistics, RoundWin(Round(), Round().MyBetCoin));
  StoreRound();
}

void Cs_PlayMaLi_UI::StepRunLight() {
  if (MaLiOpen->OpenFlow_PB == MaLiRingFlow::kRunLightOk) LampsStopped();
}

void Cs_PlayMaLi_UI::LampsStopped() {
  Round().TotalWinScore = Round().R_WinScore;
  ShowWin(Round().TotalWinScore);
  const bool has_send_lights = !Round().SendLight_N.empty();
  // A win of 0 with send lights still goes on, because the lights may add to it.
  if (Round().TotalWinScore <= 0 && !has_send_lights) {
    Log::Info("CheckIsOnceMore");
    CheckIsOnceMore();
    return;
  }
  FeelWin(GetScene().Audio());
  // Starts both possible waits: the gap before the first send light and auto-play's delay before
  // taking the win.
  Now_Timer.Restart();
  MaLiOpen->Play_GameMusic();
  if (has_send_lights) {
    PlayEffect(mali_res::kSendWinClip);
    Round().s_inx = 0;
    SetPlayFlow_A(MaLiFlow::kSendMode);
  } else {
    SetPlayFlow_A(MaLiFlow::kCompare);
    if (IsTrainResultNow()) Ck_ShowBonusX2();
  }
  StoreRound();
}

void Cs_PlayMaLi_UI::StepSendMode() {
  if (!Now_Timer.Passed(kSendLightGap)) return;
  const auto index = static_cast<std::size_t>(Round().s_inx);
  SendLight(index);
  const std::int32_t target = M::SendLightTarget(Round().R_LightNum, Round().SendLight_N[index]);
  // The light's win is added as it sets off, but the WIN box shows it only when StepSendMode01
  // sees the light arrive. The round stored below therefore already includes it.
  Round().TotalWinScore =
      AddCredits(Round().TotalWinScore, Get_SendWin(Round(), Round().MyBetCoin, target));
  SetPlayFlow_A(MaLiFlow::kSendMode01);
  StoreRound();
}

// Sends the result's send light `index` on its way round the ring.
void Cs_PlayMaLi_UI::SendLight(std::size_t index) {
  GameObject* light = GetScene().Instantiate(Cs_SendLight::kTemplatePath, &Object());
  Cs_obj = light != nullptr ? light->GetComponent<pa::Cs_SendLight>() : nullptr;
  const std::int32_t a = Round().SendLight_N[index];
  if (Cs_obj != nullptr) Cs_obj->SetGo(Round().R_LightNum, Round().R_LightNum + a);
  // A light that could not be made still counts, so the round goes on without it.
  Go_Light.push_back(light);
}

void Cs_PlayMaLi_UI::StepSendMode01() {
  // With no light object there is nothing to wait for, and the win is shown at once.
  if (Cs_obj != nullptr && Cs_obj->Run_Pa != MaLiSendLightFlow::kArrived) return;
  ShowWin(Round().TotalWinScore);
  // s_inx counts from 0: of three lights, 0 and 1 lead to another and 2 ends the series.
  if (static_cast<std::size_t>(Round().s_inx) + 1 < Round().SendLight_N.size()) {
    ++Round().s_inx;
    Now_Timer.Restart();
    SetPlayFlow_A(MaLiFlow::kSendMode);
  } else if (Round().TotalWinScore > 0) {
    Ck_ShowBonusX2();
    SetPlayFlow_A(MaLiFlow::kCompare);
  } else {
    CheckIsOnceMore();
  }
}

void Cs_PlayMaLi_UI::StepCompare() {
  // Without auto-play this step does nothing, and the win waits for the player.
  if (IsAutoPlay && Now_Timer.Passed(kAutoTakeDelay)) TakeWin();
}

// Decides whether a free run follows. R_OnceMore 1 needs a stake on the upper half of the slots
// and clears the lower half, and 2 does the reverse. With 1, a lower total of 5 and an upper total
// of 3, the free run plays for 3. When the half that would stay has no stake, or R_OnceMore is
// another value, the round ends.
void Cs_PlayMaLi_UI::CheckIsOnceMore() {
  std::int32_t low = 0;
  std::int32_t high = 0;
  for (int slot = 0; slot < kBetSlots; ++slot)
    (slot < kBetSlots / 2 ? low : high) += Round().MyBetCoin[slot];
  if (high >= 1 && Round().R_OnceMore == 1) {
    ClearStakes(0, kBetSlots / 2);
  } else if (low >= 1 && Round().R_OnceMore == 2) {
    ClearStakes(kBetSlots / 2, kBetSlots);
  } else {
    Round().R_OnceMore = 0;
    EndRound();
    return;
  }
  Now_Timer.Restart();
  SetPlayFlow_A(MaLiFlow::kGoOnceMore);
  // Stored after the stakes and the flow have changed, so the call sees the round as the free run
  // will play it.
  StoreRound();
}

// A once-more lamp keeps the stakes on one half of the symbols; the bet memory keeps them all.
void Cs_PlayMaLi_UI::ClearStakes(int first, int last) {
  for (int slot = first; slot < last; ++slot) {
    Round().MyBetCoin[slot] = 0;
    if (Txt_Bet[slot] != nullptr) Txt_Bet[slot]->SetText("");
  }
}

void Cs_PlayMaLi_UI::StepGoOnceMore() {
  if (Now_Timer.Passed(kOnceMoreDelay)) GoOnceMore();
}

void Cs_PlayMaLi_UI::GoOnceMore() {
  // Counts the stakes again, since half of them were cleared; TotalBet is now that of the
  // remaining half.
  Get_TotalMyBet();
  if (Shared().TotalBet <= 0) {
    Now_Timer.Restart();
    SetPlayFlow_A(IsAutoPlay ? MaLiFlow::kAutoPlayDelay : MaLiFlow::kPlay);
    return;
  }
  ShowBalance();
  // Lights the ring with the once-more sprite. No credits are taken and no stake is recorded on
  // this path. As in GoPlay, the ring starts before the draw.
  MaLiOpen->Start_RunLight(1);
  SetPlayFlow_A(MaLiFlow::kRunLight);
  DrawRun();
}

// A finished round: the pause of auto-play, then the spin-count task.
void Cs_PlayMaLi_UI::EndRound() {
  EndStoredRound();
  Now_Timer.Restart();
  SetPlayFlow_A(IsAutoPlay ? MaLiFlow::kAutoPlayDelay : MaLiFlow::kPlay);
  // Called after the flow is set, so a state chosen there is not overwritten.
  Ck_Ads_ShowCnt();
}

void Cs_PlayMaLi_UI::TakeWin() {
  // The win is only marked as owed here; the credits grow in DoAddWinScore, a part each frame.
  Round().Need_AddWinScore = Round().TotalWinScore;
  G_TotalWin += Round().Need_AddWinScore;
  RecalledMaLiRound::Get().taken = Round().Need_AddWinScore;
  MaLiOpen->Sound_Music->Stop();
  SetPlayFlow_A(MaLiFlow::kAddWinScore);
  HideBonusX2();
  if (Round().Need_AddWinScore > 0) PlayEffect(mali_res::kAddCoinClip);
  StoreRound();
}

// Moves one frame's share from the owed win to the credits and returns true when nothing is left.
// A win of 250 pays 1 a frame for 50 frames, then 101 in frame 51, and the last 99 singly, ending
// in frame 150.
bool Cs_PlayMaLi_UI::DoAddWinScore() {
  ++Round().WinToPointCount1;
  const auto move = [this](std::int32_t amount) {
    Round().Need_AddWinScore -= amount;
    M::Get().MyCoins = AddCredits(M::Get().MyCoins, amount);
  };
  // The comparison is strict, so a large move always leaves something owed for the later moves.
  if (Round().WinToPointCount1 >= kFastCountFrame && Round().Need_AddWinScore > 100) move(100);
  if (Round().WinToPointCount1 >= kFasterCountFrame && Round().Need_AddWinScore > 1000) move(1000);
  if (Round().Need_AddWinScore > 0) move(1);
  ShowBalance();
  ShowWin(Round().Need_AddWinScore);
  if (Round().Need_AddWinScore > 0) return false;
  // The next win starts counting slowly again.
  Round().WinToPointCount1 = 0;
  return true;
}

void Cs_PlayMaLi_UI::StepAddWinScore() {
  if (!DoAddWinScore()) return;
  // Ends the coin sound that TakeWin started, however much of it is left.
  Sound_Eft->Stop();
  SaveBalance();
  EndRound();
}

void Cs_PlayMaLi_UI::StepAutoPlayDelay() {
  if (Now_Timer.Passed(kRoundPause)) SetPlayFlow_A(MaLiFlow::kPlay);
}

void Cs_PlayMaLi_UI::ShowBalance() {
  if (Txt_MyCoins != nullptr) Txt_MyCoins->SetText(std::to_string(M::Get().MyCoins));
}

void Cs_PlayMaLi_UI::ShowWin(std::int32_t amount) {
  // Kept apart from the label, so the figure is right even when the template has no label.
  win_box_figure_ = amount;
  if (Txt_MyWinScore != nullptr) Txt_MyWinScore->SetText(std::to_string(amount));
}

// While a round is kept, the balance as leaving would settle it.
void Cs_PlayMaLi_UI::SaveBalance() {
  SettingsStore& store = GameStore();
  // The win is added to the stored figure alone; MyCoins stays as it is, so the running count does
  // not pay it twice.
  const bool kept = store.HasKey(keys::kRoundMaLi);
  store.SetInt(keys::kCredit,
               kept ? AddCredits(M::Get().MyCoins, WinShownAsWon()) : M::Get().MyCoins);
  store.Save();
}

void Cs_PlayMaLi_UI::SaveAdsCnt01() {
  GameStore().SetInt(keys::kAdsCnt01, Ads_cnt01);
  GameStore().Save();
}

void Cs_PlayMaLi_UI::PlayEffect(std::string_view clip) {
  // There is one effect source, so a new effect takes the place of the one before.
  Sound_Eft->SetClip(GetScene().GetResources().clips.Load(clip));
  Sound_Eft->Play();
}

}  // namespace pa
