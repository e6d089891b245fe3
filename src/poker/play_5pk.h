#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip_library.h"
#include "platform/component.h"
#include "platform/record_fields.h"
#include "platform/sprite_library.h"
#include "poker/pay_table.h"
#include "poker/pk5_flow.h"
#include "poker/poker_round.h"
#include "poker/stored_compare.h"
#include "shell/delay_timer.h"
#include "shell/leaving_settlement.h"
#include "shell/odds_config.h"
#include "shell/shows_language.h"
#include "shell/side_content.h"

namespace pa {

class AudioSource;
class Button;
class Cs_ComPareUI;
class Cs_MsgTip;
class GameObject;
class Image;
class Label;
class Pk5Coach;

// The poker screen's controller: up to five hands of draw poker dealt from one deck, the
// holds of hand 0 copied into every other hand, a paytable per hand type, the count-up of
// wins, the hand-off to the compare game, advert breaks and free-credit rewards. Its state
// is the game's play flow, advanced once per frame.
class Play5PK final : public Component,
                      public SettlesOnLeaving,
                      public OffersSideContent,
                      public ShowsLanguage {
 public:
  std::string_view TypeName() const override { return "Play5PK"; }

  // The play flow, shared by the whole game so the dialog and the compare game can move it.
#define PA_PLAY5PK_SHARED_FIELDS(X) X(Pk5Flow, Play_PA, Pk5Flow::kNothing)
  // One set a game, shared by its screens; Shared() is the current game's.
  struct SharedFields {
    PA_PLAY5PK_SHARED_FIELDS(PA_DECLARE_RECORD_FIELD)
  };
  static SharedFields& Shared() { return GameRecords().Get<SharedFields>(); }
  static void ChangePlayFlow(Pk5Flow GoGo);

  // The round on the table; hand h shows entries 5h .. 5h + 4 of Round's cards in PlayerPa.
  PokerRound Round;
  std::array<GameObject*, 5> CardObj{};  // one display group per hand
  std::int32_t bk_inx = 0;               // the card-back design of this screen

  // Money; the credits themselves are GsData::Get().MyCoins.
  PayTable BaseRate = ActiveOdds().poker.paytable;

  // Adverts.
  std::int32_t Ads_cnt = 0;      // finished rounds left before the next advert break
  std::int32_t Ads_NeedCnt = 2;  // rounds between advert breaks
  std::int32_t Ads_mode = 0;     // network the next break tries: 0 secondary, 1 primary

  // Presentation, filled by the template.
  std::array<Image*, 25> PlayerPa{};
  std::array<Image*, 25> Img_Hold{};
  std::array<Image*, 5> Img_WinType{};  // result badges; Txt_WinType[h] lies inside badge h
  std::array<Label*, 5> Txt_WinType{};
  Label* Txt_WinScore = nullptr;
  Label* Txt_Credit = nullptr;
  Label* Txt_TotalBet = nullptr;
  Label* Txt_BaseBet = nullptr;
  std::array<Label*, 9> Txt_BaseRate{};
  std::array<Label*, 9> Txt_BaseName{};
  std::array<Button*, 5> Btn_Hold{};
  Button* Btn_DEAL = nullptr;
  Button* Btn_CHANGE_DEAL = nullptr;
  Button* Btn_SCORE = nullptr;
  Button* Btn_Compare = nullptr;
  Button* Btn_OK = nullptr;
  Button* Btn_BetAdd = nullptr;
  Button* Btn_BetSub = nullptr;
  Button* Btn_ReBet = nullptr;
  Button* Btn_Hint = nullptr;  // usable while holds can be chosen
  Pk5Coach* Coach = nullptr;
  std::array<Button*, 4> Btn_CardAdd{};  // hands 1..4
  std::array<Button*, 4> Btn_CardSub{};  // hands 1..4
  Button* MyBTN_SoundOff = nullptr;
  std::array<Sprite, 2> Sound_Tx{};    // sound on, sound off
  std::vector<Sprite> Sprite_Card;     // faces, card c is entry Num - 1
  std::vector<Sprite> Sprite_Card_Bk;  // backs
  GameObject* Tip = nullptr;
  Cs_MsgTip* Cs_Tip = nullptr;
  GameObject* WaitUI = nullptr;
  GameObject* CompareUI = nullptr;
  GameObject* FlyCoin = nullptr;  // made by the component while a win waits
  DelayTimer Now_Timer;
  bool IsSoundOff = false;
  AudioClip Audio_Btn01;
  AudioClip Audio_Btn02;
  AudioClip Audio_Btn03;
  AudioClip Audio_Win;
  AudioClip Audio_Lose;
  AudioClip AddCoin;
  AudioClip OutCard;
  AudioClip PlayMusic;
  AudioSource* Music_Audio = nullptr;
  AudioSource* Sound_Audio = nullptr;   // effects
  AudioSource* Sound_Audio1 = nullptr;  // the count-up sound

  void OnCreated() override;
  void OnFirstEnabled() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void SetScreen640x960();
  void LoadMenu();

  // Dealing and drawing.
  void SendOneCard(int p1p2, int inx);
  bool ChangeCard01();  // one turn-down step; true when done
  bool ChangeCard02();  // one draw step; true when done

  // Round end.
  void Get_WinType();
  void Show_Result();
  bool AddScore();  // one count-up frame; true when done

  // Display helpers.
  void ReShow_MyCredit();
  void ReShow_Bet();
  void ReSet_BaseName();
  void ReSet_BaseRate();
  void ReSet_CardObj();
  static void Set_BtnText_a(Button* obj, bool sw);
  static constexpr int kAllHolds = 99;
  void Set_Btn_Hold(int inx, bool sw);  // inx 0..4, or kAllHolds for all five
  void Set_Btn_CardAdd(bool sw);
  void Clear_Btn_CardSub(bool sw);

  // Button handlers.
  void Fun_Btn_BetAdd();
  void Fun_Btn_BetSub();
  void Fun_Btn_ReBet();
  void Fun_Btn_CardAdd01() { Fun_Btn_CardAdd(1); }
  void Fun_Btn_CardAdd02() { Fun_Btn_CardAdd(2); }
  void Fun_Btn_CardAdd03() { Fun_Btn_CardAdd(3); }
  void Fun_Btn_CardAdd04() { Fun_Btn_CardAdd(4); }
  void Fun_Btn_CardAdd(int inx);
  void Fun_Btn_CardSub01() { Fun_Btn_CardSub(1); }
  void Fun_Btn_CardSub02() { Fun_Btn_CardSub(2); }
  void Fun_Btn_CardSub03() { Fun_Btn_CardSub(3); }
  void Fun_Btn_CardSub04() { Fun_Btn_CardSub(4); }
  void Fun_Btn_CardSub(int inx);
  void Fun_Btn_DEAL();
  void Fun_Btn_Hold01() { Fun_Btn_Hold(0); }
  void Fun_Btn_Hold02() { Fun_Btn_Hold(1); }
  void Fun_Btn_Hold03() { Fun_Btn_Hold(2); }
  void Fun_Btn_Hold04() { Fun_Btn_Hold(3); }
  void Fun_Btn_Hold05() { Fun_Btn_Hold(4); }
  void Fun_Btn_Hold(int inx);
  void SetOtherHold(int inx);
  // A tap on card inx of the first hand: its HOLD button's click, while that is usable.
  void TapCard(int inx);
  // The hold mark and the HOLD button's look (lit plate, "HELD") of card inx of hand 0.
  void ShowHeld(int inx);
  void Fun_Btn_CHANGE_DEAL();
  void Fun_Btn_Hint();
  void Fun_Btn_SCORE();
  void Fun_Btn_Compare();
  void Fun_Btn_OK();
  void Fun_Btn_SoundOff();
  void Fun_Btn_GameExit();
  void Get_FreeChip_Tip();
  void Get_FreeChip_TipEx();
  // Bound beside the dialog's GO: a Yes to a free-credit offer starts a rewarded video.
  void AcceptFreeCreditOffer();

  // Leaving: the win on show, the compare game's stake or the bet not yet dealt is counted in
  // and stored before the screen goes.
  void SettleShownWin() override;
  void StoreSettledBalance() override;

  // The paytable's names and the result badges in the language of the moment; the round and
  // what is shown of it stay as they are.
  void ShowInLanguage() override;

  // Beside the game: the paytable, what each hand type pays at the bet per hand once a bet
  // is made, and lit: the hand the deal made while holds are chosen, then the hand types that
  // won the round on show.
  SideContent BesideGame() const override;

 private:
  // The steps of the play flow, one per state that has one.
  void StepInit();
  void StepSendCard();
  void StepChange01();
  void StepChange02();
  void StepCheckWin();
  void StepShowWin();
  void StepCompareOK();
  void StepWaitNext();
  void StepWaitNext01();
  void StepIniAgain();
  void StepGoLobby();
  void RunPlayFlow();
  void CheckFreeCreditReward();
  void GrantFreeCredits();

  bool ChangeCardStep(bool deal);
  // The round kept in the store from its deal until it is settled, so that a kill neither
  // gives the stake back nor lets the deal be made again: stored with the balance leaving
  // would settle, taken up where it stood when the screen next opens.
  void StoreRound();
  void EndStoredRound() const;
  void ResumeStoredRound();
  void ResumeRound(const PokerRound& round, Pk5Flow flow);
  // The double-up the round's win is staked in: open, or handed back and not yet counted in.
  std::optional<StoredCompare> StakedCompare() const;
  void ResumeCompare(const StoredCompare& compare, Pk5Flow flow);
  // Opens the compare game on the win, reporting each outcome it fixes to StoreRound; the
  // poker buttons while it is open.
  Cs_ComPareUI* StartCompareGame();
  void ShowCompareOpened();
  // The buttons while the cards go out, and the cards of the hands in play face up: hand 0's
  // and the held ones, or all of them.
  void ShowDealing();
  void ShowHandFaces(bool all);
  void LoadAdsCnt();
  void StoreAdsCnt();
  // The balance as leaving would settle it (a bet not yet dealt given back, a win shown
  // counted in), stored; and, while no round is kept, stored again at the end of any frame
  // where it has changed, so that a bet taken before the deal is never lost to a kill.
  void StoreCredits() const;
  std::int64_t SettledBalance() const;
  void KeepSettledBalanceStored() const;
  static bool FreeVideoReady();
  void ShowTip(const std::string& note, const std::string& no, const std::string& go,
               const std::string& ok, const std::string& mode);
  void PlayEffect(const AudioClip& clip);
  void ShowCoinEffect();
  void DestroyCoinEffect();
  // Gives the whole bet back and leaves nothing to deal.
  void RefundBet();
  std::int64_t WinShownAsWon() const;
  Cs_ComPareUI* OpenCompareGame() const;
  // From the confirmed exit on, no button moves credits.
  static bool LeavingBegun() { return Shared().Play_PA == Pk5Flow::kGoLobby; }
  Sprite CardFace(Card card) const;
  Sprite CardBack() const;
};

}  // namespace pa
