// The betting panel and the screen's other buttons.
#include <numeric>

#include "little_mary/cs_ma_li_open.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_resources.h"
#include "little_mary/ma_li_texts.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "shell/cs_msg_tip.h"

namespace pa {
namespace {

using M = MaLiData01;

}  // namespace

void Cs_PlayMaLi_UI::Do_Btn_MyBet(int i) {
  if (Shared().Play_Pa != MaLiFlow::kPlay || Round().R_OnceMore > 0 || IsAutoPlay) return;
  if (i < 0 || i >= kBetSlots) return;
  std::int32_t& stake = Round().MyBetCoin[static_cast<std::size_t>(i)];
  stake = stake < M::Get().OneBetMax ? stake + M::Get().OneBet : 0;
  ShowStake(i);
  PlayEffect(mali_res::PutClip(i));
  Save_MyBet();
  Get_TotalMyBet();
  MaLiOpen->Open_GoEnd();
}

void Cs_PlayMaLi_UI::MyBTN_BetAll() {
  // Resetting the ring while it runs a result would leave the round waiting for a stop that
  // never comes; the stakes still change, as everywhere else.
  if (Shared().Play_Pa != MaLiFlow::kRunLight) MaLiOpen->Open_GoEnd();
  const std::int32_t total = std::accumulate(Round().MyBetCoin.begin(), Round().MyBetCoin.end(), 0);
  const std::int32_t stake = total == M::Get().OneBetMax ? 0 : M::Get().OneBetMax;
  Round().MyBetCoin.fill(stake);
  for (int slot = 0; slot < kBetSlots; ++slot) ShowStake(slot);
  PlayEffect(mali_res::kBetAllClip);
  Save_MyBet();
  Get_TotalMyBet();
}

void Cs_PlayMaLi_UI::Get_TotalMyBet() {
  Shared().TotalBet = std::accumulate(Round().MyBetCoin.begin(), Round().MyBetCoin.end(), 0);
  if (Txt_TotalBet != nullptr) Txt_TotalBet->SetText(std::to_string(Shared().TotalBet));
  ShowBetAllStake();
}

// BET ALL says what a press will do before it is pressed: the total stake it puts on the
// board (every round takes it), or that it clears the board.
void Cs_PlayMaLi_UI::ShowBetAllStake() {
  if (MyBtn_BetAll == nullptr || MyBtn_BetAll->FirstLabel() == nullptr) return;
  const std::int32_t total = std::accumulate(Round().MyBetCoin.begin(), Round().MyBetCoin.end(), 0);
  MyBtn_BetAll->FirstLabel()->SetText(total == M::Get().OneBetMax
                                          ? mali_text::kBetAllClears.Get()
                                          : mali_text::kBetAll.Get() + "\n" +
                                                std::to_string(kBetSlots * M::Get().OneBetMax));
}

void Cs_PlayMaLi_UI::Save_MyBet() { Round().MyBetCoin_Bk = Round().MyBetCoin; }

void Cs_PlayMaLi_UI::Back_MyBetData() {
  if (Round().R_OnceMore != 0) return;
  Round().MyBetCoin = Round().MyBetCoin_Bk;
  for (int slot = 0; slot < kBetSlots; ++slot) ShowStake(slot);
}

void Cs_PlayMaLi_UI::ShowStake(int slot) {
  Label* label = Txt_Bet[static_cast<std::size_t>(slot)];
  if (label == nullptr) return;
  const std::int32_t stake = Round().MyBetCoin[static_cast<std::size_t>(slot)];
  label->SetText(stake <= 0 ? "0" : std::to_string(stake));
}

void Cs_PlayMaLi_UI::MyBTN_Start() {
  if (Shared().Play_Pa == MaLiFlow::kPlay && Shared().TotalBet > 0) GoPlay();
}

void Cs_PlayMaLi_UI::MyBTN_AutoPlay() {
  if (Shared().TotalBet == 0) return;
  SetAutoPlay(!IsAutoPlay);
}

// The button on show always offers the other mode.
void Cs_PlayMaLi_UI::SetAutoPlay(bool on) {
  IsAutoPlay = on;
  if (MyBtn_AutoIng != nullptr) MyBtn_AutoIng->Object().SetActive(on);
  if (MyBtn_Auto != nullptr) MyBtn_Auto->Object().SetActive(!on);
}

void Cs_PlayMaLi_UI::MyBTN_WinScore() {
  if (Shared().Play_Pa == MaLiFlow::kCompare) TakeWin();
}

void Cs_PlayMaLi_UI::MyBTN_SetSound() {
  M::Get().IsSoundOff = !M::Get().IsSoundOff;
  const std::size_t picture = M::Get().IsSoundOff ? 1 : 0;
  if (MyBtn_SetSound != nullptr && picture < Spt_Sound.size()) {
    if (Image* image = MyBtn_SetSound->OwnImage()) image->SetSprite(Spt_Sound[picture]);
  }
  // The pause belongs to the whole app, so it stays on after the screen is left.
  GetScene().Audio().SetPaused(M::Get().IsSoundOff);
}

// Only asks the question. RegisterLittleMaryScreen ties the kGoLobby mode to the dialog's Go
// button, and that press sets the play flow.
void Cs_PlayMaLi_UI::MyBTN_QuitGame() {
  ShowDialog(mali_text::kQuitQuestion.Get(), mali_text::kQuitNo.Get(), mali_text::kQuitYes.Get(),
             "", mali_mode::kGoLobby);
}

void Cs_PlayMaLi_UI::ShowDialog(const std::string& note, const std::string& no,
                                const std::string& go, const std::string& ok,
                                const std::string& mode) {
  if (MsgTip != nullptr) MsgTip->SetActive(true);
  if (Cs_MsgTip != nullptr) Cs_MsgTip->SetText(note, no, go, ok, mode);
}

}  // namespace pa
