#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio_clip_library.h"
#include "platform/component.h"
#include "platform/record_fields.h"
#include "platform/sprite_library.h"
#include "poker/cardinfo.h"
#include "poker/compare_flow.h"
#include "shell/delay_timer.h"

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
// Pk5Flow::kCompareOk and destroys the game's object.
class Cs_ComPareUI final : public Component {
 public:
  std::string_view TypeName() const override { return "Cs_ComPareUI"; }

  // The play flow; keeps its last value after the game closes, the next game overwrites it.
#define PA_CS_COMPARE_UI_SHARED_FIELDS(X) X(std::string, Play_PA, compare_flow::kNothing)
  // One set a game, shared by its screens; Shared() is the current game's.
  struct SharedFields {
    PA_CS_COMPARE_UI_SHARED_FIELDS(PA_DECLARE_RECORD_FIELD)
  };
  static SharedFields& Shared() { return GameRecords().Get<SharedFields>(); }

  std::array<CARDINFO, 52> AllPa{};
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
  std::int32_t Lv = 1;
  std::int32_t c_inx = 0;   // deck position of the next card to deal
  std::int32_t c_inx1 = 0;  // history slot the next dealt card fills
  std::int32_t c_type = 0;  // chosen bet type 1..8, 0 = none
  std::int32_t _frame = 0;  // blink phase shared by every blinking button
  std::int64_t Cmp_WinScore = 0;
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
  std::int64_t NeedAddScore = 0;

  void OnCreated() override;
  void OnFirstEnabled() override;
  void OnFrame() override;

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
  static void ChangePlayFlow(const std::string& GoGo);
  bool AddScore();
  void Fun_CheckWin();
  // The stake as it stands once every outcome already drawn is paid: a revealed card, a won
  // level still to be collected or counted, the bonus of a fifth level won.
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

  void DealHistoryCard();
  void EndLevel();
  void ShowLevelBonus();
  void ShowLevel();
  void BlinkStep(std::initializer_list<std::pair<Button*, int>> buttons);
  void ShowButtonPicture(Button* button, int index) const;
  Sprite CardFace(const CARDINFO& card) const;
  Sprite CardBack() const;
};

}  // namespace pa
