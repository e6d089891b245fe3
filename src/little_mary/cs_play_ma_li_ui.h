#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "little_mary/ma_li_flow.h"
#include "platform/component.h"
#include "platform/record_fields.h"
#include "platform/sprite_library.h"
#include "shell/delay_timer.h"
#include "shell/leaving_settlement.h"
#include "shell/odds_config.h"
#include "shell/side_content.h"

namespace pa {

class AudioSource;
class Button;
class Cs_MaLiOpen;
class Cs_MsgTip;
class Cs_SendLight;
class GameObject;
class Image;
class Label;
struct MaLiRound;
struct StoredMaLiRound;

// The Little Mary screen's controller: takes the stake, runs the light ring, pays the stopped
// lamps and the send lights, hands a win to the big/small gamble, counts it into the balance,
// runs free once-more rounds and auto-play, and leaves for the lobby through the round-over
// panel and an advert. It advances the game's play flow once per frame.
class Cs_PlayMaLi_UI final : public Component, public SettlesOnLeaving, public OffersSideContent {
 public:
  static constexpr int kBetSlots = 8;
  static constexpr std::string_view kTemplatePath = "Prefabs/PlayMaLi_UI";

  // The play flow, shared by the whole game so the dialog and the round-over panel can move it.
#define PA_CS_PLAY_MA_LI_UI_SHARED_FIELDS(X) \
  X(MaLiFlow, Play_Pa, MaLiFlow::kNone)      \
  X(std::int32_t, TotalBet, 0)
  // One set a game, shared by its screens; Shared() is the current game's.
  struct SharedFields {
    PA_CS_PLAY_MA_LI_UI_SHARED_FIELDS(PA_DECLARE_RECORD_FIELD)
  };
  static SharedFields& Shared() { return GameRecords().Get<SharedFields>(); }

  static void SetPlayFlow_A(MaLiFlow togo);
  // The round on the table: the stakes, the result, the win and the gamble the screen shows.
  static MaLiRound& Round();

  std::string_view TypeName() const override { return "Cs_PlayMaLi_UI"; }

  // Filled by the screen template.
  Cs_MaLiOpen* MaLiOpen = nullptr;
  GameObject* MsgTip = nullptr;
  pa::Cs_MsgTip* Cs_MsgTip = nullptr;
  Label* Txt_MyCoins = nullptr;
  Label* Txt_MyWinScore = nullptr;
  Label* Txt_TotalBet = nullptr;
  std::array<Label*, kBetSlots> Txt_Bet{};
  Label* Text_BigSmall = nullptr;
  Button* MyBtn_Auto = nullptr;
  Button* MyBtn_AutoIng = nullptr;
  Button* MyBtn_SetSound = nullptr;
  std::vector<Sprite> Spt_Sound;  // [0] sound on, [1] sound off
  Image* Light_Big = nullptr;
  Image* Light_Small = nullptr;
  GameObject* WaitUI = nullptr;
  GameObject* LoadWaitUI = nullptr;
  GameObject* GameOverUI = nullptr;
  Button* BTN_BonusX2 = nullptr;
  Button* MyBtn_BetAll = nullptr;  // its caption names the stake a press puts on the board

  AudioSource* Sound_Eft = nullptr;  // added at creation
  std::int32_t Ads_cnt01 = 0;
  std::int32_t Ads_NeedCnt = 25;
  std::int32_t Ads_mode = 0;
  bool IsAutoPlay = false;
  pa::Cs_SendLight* Cs_obj = nullptr;
  std::vector<GameObject*> Go_Light;  // this round's send lights
  DelayTimer Now_Timer;
  std::int64_t G_TotalBet = 0;
  std::int64_t G_TotalWin = 0;
  float Compare_cnt = 0;
  std::int32_t Bonus_Mode = 1;

  void OnCreated() override;
  void OnFirstEnabled() override;
  void OnFrame() override;

  // Flow steps others call.
  bool GoPlay();
  void CheckIsOnceMore();
  void GoOnceMore();
  bool DoAddWinScore();

  // Big/small gamble.
  void MyBTN_Big();
  void MyBTN_Small();
  void Compare_Light_Show();
  void Compare_Light_Show2();

  // Betting panel and buttons.
  void MyBTN_Bet_0() { Do_Btn_MyBet(0); }
  void MyBTN_Bet_1() { Do_Btn_MyBet(1); }
  void MyBTN_Bet_2() { Do_Btn_MyBet(2); }
  void MyBTN_Bet_3() { Do_Btn_MyBet(3); }
  void MyBTN_Bet_4() { Do_Btn_MyBet(4); }
  void MyBTN_Bet_5() { Do_Btn_MyBet(5); }
  void MyBTN_Bet_6() { Do_Btn_MyBet(6); }
  void MyBTN_Bet_7() { Do_Btn_MyBet(7); }
  void Do_Btn_MyBet(int i);
  void MyBTN_BetAll();
  void Get_TotalMyBet();
  void Save_MyBet();
  void Back_MyBetData();
  void MyBTN_Start();
  void MyBTN_AutoPlay();
  void MyBTN_WinScore();
  void MyBTN_SetSound();
  void MyBTN_QuitGame();

  // Advert hooks.
  void Ck_Ads_ShowCnt();
  void Ck_ShowBonusX2();
  void Fun_BTN_BonusX2();
  void Check_AdsBonusX2();
  void Get_FreeChip_Tip();
  bool ShowAds();
  void ShowOver_UI();

  // Leaving: the win on show is counted in and stored before the screen goes.
  void SettleShownWin() override;
  void StoreSettledBalance() override;

  // The figure the WIN box (Txt_MyWinScore) shows now.
  std::int32_t WinBoxFigure() const { return win_box_figure_; }

  // Beside the game: what each lamp kind pays and what the multiplier rows move.
  SideContent BesideGame() const override;

  // How long an advert wait lasts when the advert never reports its end.
  static constexpr float kAdvertWaitLimit = 60.0f;

 private:
  // One step per play-flow state.
  void StepInit();
  void StepPlay();
  void StepRunLight();
  void StepSendMode();
  void StepSendMode01();
  void StepCompare();
  void StepCompareOk();
  void StepCompareOk1();
  void StepAddWinScore();
  void StepAutoPlayDelay();
  void StepGoOnceMore();
  void StepAdsCnt02();
  void StepWaitAD();
  void StepAdsCnt01();
  void StepGoLobby();
  void StepGoLobby01();
  void StepGoLobby02();
  void StepExitGame();

  void LampsStopped();
  void SendLight(std::size_t index);
  void TakeWin();
  void DrawRun();
  void EndRound();
  void CompareBlink();
  void ChooseCompare(int bigSmall);
  void SetAutoPlay(bool on);
  void ClearStakes(int first, int last);
  void ShowStake(int slot);
  void ShowBetAllStake();
  void ShowBalance();
  void ShowWin(std::int32_t amount);
  void SaveBalance();
  void SaveAdsCnt01();
  void PlayEffect(std::string_view clip);
  void ShowDialog(const std::string& note, const std::string& no, const std::string& go,
                  const std::string& ok, const std::string& mode);
  bool AdvertEnded() const;
  bool AdvertWaitTimedOut() const;
  void GoLobby();
  std::int32_t WinShownAsWon() const;
  // The round kept in the store from its stake until it is settled, with the balance leaving
  // would settle, so that a kill neither gives the stake back nor draws the result again;
  // the first screen after start-up takes it up where it stood.
  void StoreRound();
  void EndStoredRound();
  void ResumeStoredRound();
  void TakeUpRound(const StoredMaLiRound& stored);
  void ReplayJudgedGuess();
  void HideBonusX2();

  std::int32_t win_box_figure_ = 0;
  // The pays beside the game as last made, with what they were made from.
  struct BesidePays {
    std::int32_t language;
    LittleMaryOdds odds;
    SideContent content;
  };
  mutable std::optional<BesidePays> beside_;
};

}  // namespace pa
