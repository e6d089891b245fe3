// The poker screen's set-up, its timers and the helpers that show the money and the hands.
#include "poker/play_5pk.h"

#include "platform/app_services.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "poker/pk5_data.h"
#include "poker/pk5_flow.h"
#include "poker/play_5pk_format.h"
#include "poker/play_5pk_ui.h"
#include "poker/poker_paths.h"
#include "shell/gs_data.h"
#include "shell/machine_descriptor.h"
#include "shell/play_flow.h"

namespace pa {
namespace {

using poker_ui::SetShown;
using poker_ui::SetText;
using poker_ui::SetUsable;

}  // namespace

void Play5PK::ChangePlayFlow(Pk5Flow GoGo) { ChangePlayFlowLogged(Shared().Play_PA, GoGo); }

void Play5PK::OnCreated() {
  // The deal button starts visible but unusable, and so do the buttons that lower or clear a bet:
  // the bet is still 0, and the first press of Btn_BetAdd enables them.
  SetScreen640x960();
  PK5_Data::LoadMy5PK_Type();
  PK5_Data::Get().Tip = Tip;
  bk_inx = GameRandom().Range(0, poker_path::kCardBackCount);
  ReSet_BaseName();
  PK5_Data::InitCard(Round.AllPa);
  const SpriteLibrary& sprites = GetScene().GetResources().sprites;
  Sprite_Card = sprites.LoadSheet(poker_path::kCards);
  Sprite_Card_Bk = sprites.LoadSheet(poker_path::kCardBacks);
  Round.Card_Sw = {true, false, false, false, false};

  SetShown(Btn_SCORE, false);
  SetShown(Btn_OK, false);
  SetShown(Btn_CHANGE_DEAL, false);
  SetShown(Btn_DEAL, true);
  SetUsable(Btn_DEAL, false);
  SetUsable(Btn_BetAdd, true);
  SetUsable(Btn_BetSub, false);
  SetUsable(Btn_ReBet, false);
  SetUsable(Btn_Compare, false);
  SetShown(CompareUI, false);
}

void Play5PK::OnFirstEnabled() {
  LoadAdsCnt();
  for (AudioSource** source : {&Music_Audio, &Sound_Audio, &Sound_Audio1}) {
    *source = Object().AddComponent<AudioSource>();
    (*source)->SetLinearRolloff(true);
  }
  ReShow_MyCredit();
  ReShow_Bet();
  ReSet_BaseRate();
  ChangePlayFlow(Pk5Flow::kInit);
  ReSet_CardObj();
  SharedFlags::Get().ShowMode = 1;
  Set_Btn_CardAdd(false);
  // Resuming comes last because the steps above put the flow at kInit and turn the cards face
  // down, which would undo a round taken up again.
  ResumeStoredRound();
}

void Play5PK::OnFrame() {
  RunPlayFlow();
  CheckFreeCreditReward();
  // The balance is checked after the flow and the rewards have run, so credits moved in this frame
  // are stored in this frame.
  KeepSettledBalanceStored();
}

// The pointer is cleared only while it is still this screen's, so a dialog registered by another
// screen meanwhile stays in place.
void Play5PK::OnDestroyed() {
  // The compare game picks the dialog up from there; it goes with this screen.
  if (PK5_Data::Get().Tip == Tip) PK5_Data::Get().Tip = nullptr;
}

void Play5PK::SetScreen640x960() {
  Camera& camera = GameApp().MainCamera();
  // Half of 640 by 960: the centre is (320, 480) and the size is half the height. LoadMenu sets
  // its own values before the lobby is created.
  camera.orthographic_size = 480;
  camera.position = {320, 480, camera.position.z};
  GameApp().SetResolution(640, 960, true);
}

void Play5PK::LoadMenu() {
  Camera& camera = GameApp().MainCamera();
  camera.orthographic_size = 427;
  camera.position = {240, 427, camera.position.z};
  GetScene().Instantiate(kLobbyScreenPath);
  GetScene().Destroy(&Object());
}

void Play5PK::ReShow_MyCredit() { SetText(Txt_Credit, GroupedNumber(GsData::Get().MyCoins)); }

// Shows the stake of all hands in play together, whereas Round.TotalBet is the bet for one hand.
void Play5PK::ReShow_Bet() { SetText(Txt_TotalBet, GroupedNumber(RoundStake(Round))); }

void Play5PK::ReSet_BaseName() {
  const auto& names = GsData::Get().LanguageMode == 0 ? PK5_Data::WinType_C : PK5_Data::WinType_E;
  for (std::size_t i = 0; i < Txt_BaseName.size(); ++i) {
    // Label 0 takes names[1], as type 0 has no line in the paytable.
    SetText(Txt_BaseName[i], std::string(names[i + 1]));
  }
}

void Play5PK::ReSet_BaseRate() {
  for (std::size_t i = 0; i < Txt_BaseRate.size(); ++i) {
    // The product is formed in 64 bits. The division is a whole-number one: at a base bet of 10 a
    // rate of 5 shows as x5, at 20 as x10.
    const std::int64_t rate = std::int64_t{BaseRate[i]} * (Round.BaseBet / 10);
    std::string text = "x";
    text += std::to_string(rate);
    SetText(Txt_BaseRate[i], std::move(text));
  }
  SetText(Txt_BaseBet, std::to_string(Round.BaseBet));
}

// Puts the table back to face-down cards without hold marks or badges, for the hands in play; the
// others are hidden. The round's own cards and hold flags are not touched.
void Play5PK::ReSet_CardObj() {
  for (int h = 0; h < 5; ++h) {
    const bool in_play = Round.Card_Sw[static_cast<std::size_t>(h)];
    SetShown(CardObj[static_cast<std::size_t>(h)], in_play);
    if (!in_play) {
      // Hand 0 has no remove button, so the button of hand h is entry h - 1.
      if (h > 0) SetShown(Btn_CardSub[static_cast<std::size_t>(h - 1)], false);
      continue;
    }
    if (Image* badge = Img_WinType[static_cast<std::size_t>(h)]) badge->Object().SetActive(false);
    for (int p = 0; p < 5; ++p) {
      // Cards lie hand after hand in one array: card 3 of hand 2 is entry 5 * 2 + 3 = 13.
      const auto i = static_cast<std::size_t>(5 * h + p);
      if (PlayerPa[i] != nullptr) PlayerPa[i]->SetSprite(CardBack());
      if (Img_Hold[i] != nullptr) Img_Hold[i]->SetEnabled(false);
    }
  }
}

void Play5PK::Set_BtnText_a(Button* obj, bool sw) {
  if (obj != nullptr) obj->SetCaptionUsable(sw);
}

// kAllHolds switches the hint button along with the five HOLD buttons, since a hint is of use only
// while holds can be chosen. An index outside 0..4 is otherwise ignored.
void Play5PK::Set_Btn_Hold(int inx, bool sw) {
  if (inx == kAllHolds) {
    for (Button* hold : Btn_Hold) SetUsable(hold, sw);
    SetUsable(Btn_Hint, sw);
  } else if (inx >= 0 && inx < 5 && Btn_Hold[static_cast<std::size_t>(inx)] != nullptr) {
    Btn_Hold[static_cast<std::size_t>(inx)]->SetInteractable(sw);
  }
}

void Play5PK::Set_Btn_CardAdd(bool sw) {
  for (Button* add : Btn_CardAdd) {
    // An add button is hidden once its hand is in play, and hidden ones are passed over here.
    if (add != nullptr && add->Object().ActiveSelf()) add->SetUsable(sw);
  }
}

// Shows the remove buttons as well as hiding them, depending on sw, but only for hands in play,
// because the others have nothing to remove.
void Play5PK::Clear_Btn_CardSub(bool sw) {
  for (int h = 1; h < 5; ++h) {
    if (Round.Card_Sw[static_cast<std::size_t>(h)])
      SetShown(Btn_CardSub[static_cast<std::size_t>(h - 1)], sw);
  }
}

Sprite Play5PK::CardFace(Card card) const {
  // Faces are numbered from 1 and the sheet from 0. A number outside the loaded sheet gives an
  // empty sprite instead of a read past the end.
  const int index = FaceNum(card) - 1;
  if (index < 0 || index >= static_cast<int>(Sprite_Card.size())) return {};
  return Sprite_Card[static_cast<std::size_t>(index)];
}

Sprite Play5PK::CardBack() const {
  if (bk_inx < 0 || bk_inx >= static_cast<int>(Sprite_Card_Bk.size())) return {};
  return Sprite_Card_Bk[static_cast<std::size_t>(bk_inx)];
}

}  // namespace pa
