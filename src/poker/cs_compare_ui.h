#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio_clip_library.h"
#include "platform/component.h"
#include "platform/record_set.h"
#include "platform/sprite_library.h"
#include "poker/cardinfo.h"
#include "poker/compare_flow.h"
#include "poker/compare_round.h"
#include "shell/delay_timer.h"
#include "shell/shows_language.h"

namespace pa {

class AudioSource;
class Button;
class Cs_MsgTip;
class GameObject;
class Image;
class Label;

// The double-up compare game the poker screen opens inside itself: up to five levels of
// guessing a property of the next card of one shuffled deck, on the stake
// PK5_Data::Get().CompareScore. Close hands the stake back by setting the poker flow to
// Pk5Flow::kCompareOk and destroys the game's object. The round it plays is Shared(); the
// component binds the widgets, sounds and blinking to it. Wherever an outcome becomes fixed
// (the deck shuffled on the stake, a card dealt or revealed, a guess judged, a won level
// collected, counted in or ended) it calls OutcomeFixed, in that frame.
class Cs_ComPareUI final : public Component, public ShowsLanguage {
 public:
  std::string_view TypeName() const override { return "Cs_ComPareUI"; }

  // The round, one a game (core). A new compare screen restarts it; its flow keeps its last
  // state after the screen closes, the next screen's deal overwrites it.
  static CompareRound& Shared() { return GameRecords().Get<CompareRound>(); }

  std::vector<Sprite> Sprite_Card;     // faces, card c is entry Num - 1
  std::vector<Sprite> Sprite_Card_Bk;  // backs, entry 0 is used
  std::array<Image*, 5> Img_Card{};    // the history row
  Image* Img_BigCard = nullptr;
  Image* Img_SltTip = nullptr;
  // [2k] normal, [2k + 1] highlighted picture of bet button k; [16], [17] Compare;
  // [18], [19] Score and Close.
  std::vector<Sprite> Sprite_Btn;
  Label* Txt_Level = nullptr;
  Label* Txt_Bet = nullptr;
  Label* Txt_WinScore = nullptr;
  std::array<Button*, 8> Btn_CmpType{};  // button k selects bet type k + 1
  Button* Btn_Compare = nullptr;
  Button* Btn_Score = nullptr;
  Button* Btn_Close = nullptr;
  GameObject* Tip = nullptr;
  Cs_MsgTip* Cs_Tip = nullptr;
  std::int32_t _frame = 0;  // blink phase shared by every blinking button
  AudioSource* Music_Audio = nullptr;
  AudioSource* Sound_Audio = nullptr;
  AudioSource* Sound_Audio1 = nullptr;
  AudioClip PlayMusic;
  AudioClip Audio_Btn01;
  AudioClip Audio_Btn02;
  AudioClip Audio_Btn03;
  AudioClip Audio_Win;
  AudioClip Audio_Lose;
  AudioClip AddCoin;
  AudioClip OutCard;
  DelayTimer NowTimer;
  // Set by the screen that opens the game: it keeps the round in the store.
  std::function<void()> OutcomeFixed;

  // Before the game's first frame: it plays on from the kept round instead of a new one,
  // showing it as it stood.
  void TakeUp(const CompareRound& round);

  void OnCreated() override;
  void OnFirstEnabled() override;
  void OnFrame() override;
  // The level on show in the language of the moment.
  void ShowInLanguage() override;

  // Button handlers.
  void BTN_Cmpare01() { BTN_SltCmpare(1); }
  void BTN_Cmpare02() { BTN_SltCmpare(2); }
  void BTN_Cmpare03() { BTN_SltCmpare(3); }
  void BTN_Cmpare04() { BTN_SltCmpare(4); }
  void BTN_Cmpare05() { BTN_SltCmpare(5); }
  void BTN_Cmpare06() { BTN_SltCmpare(6); }
  void BTN_Cmpare07() { BTN_SltCmpare(7); }
  void BTN_Cmpare08() { BTN_SltCmpare(8); }
  void BTN_SltCmpare(int i);
  void BTN_DoCompare();
  void BTN_Score();
  void Fun_BTN_Close();

  static constexpr int kAllBetTypes = 99;
  // Resets every bet button, then sets button inx (0..7), or all of them for kAllBetTypes.
  void Set_Btn_Com(int inx, bool sw);
  static void Set_BtnText_a(Button* obj, bool sw);
  static void ChangePlayFlow(CompareFlow GoGo);
  bool AddScore();
  void Fun_CheckWin();
  // The stake as it stands once every outcome already drawn is paid (SettledCompareStake).
  std::int64_t SettledStake() const;

 private:
  // One per play-flow state; the frame runs the step of the current state.
  void StepDeal();
  void StepSelect();
  void StepCheck();
  void StepShowAdd();
  void StepCount();
  void StepDelay();
  void StepShowOver();

  void StartNewRound();
  void ShowKeptRound();
  void ShowKeptCards();
  void ShowCardNum(Image* image, std::int32_t num) const;
  void ReportOutcomeFixed() const;
  void DealNextCard();
  void FinishLevel();
  void ShowLevelBonus();
  void ShowLevel();
  void BlinkStep(std::initializer_list<std::pair<Button*, int>> buttons);
  void ShowButtonPicture(Button* button, int index) const;
  Sprite CardFace(const CARDINFO& card) const;
  Sprite CardBack() const;

  bool taking_up_ = false;
};

}  // namespace pa
