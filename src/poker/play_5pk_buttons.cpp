// The poker screen's buttons: the bet per hand, the hands in play, deal, hold, draw, taking or
// staking the win, the next round, sound, leaving and the free-credit offers. Every credit
// movement goes through the saturating helpers, so no amount wraps round.
#include <limits>
#include <string>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/mailbox_words.h"
#include "ads/video_ads_401.h"
#include "platform/audio_mixer.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/pointer_input.h"
#include "platform/scene.h"
#include "poker/cs_compare_ui.h"
#include "poker/pk5_coach.h"
#include "poker/pk5_flow.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_texts.h"
#include "poker/play_5pk_ui.h"
#include "poker/poker_paths.h"
#include "shell/credits.h"
#include "shell/cs_msg_tip.h"
#include "shell/gs_data.h"
#include "shell/play_statistics.h"

namespace pa {
namespace {

using poker_ui::SetShown;
using poker_ui::SetUsable;

// The compare game stands at the centre of the design space.
constexpr Vec2 kCompareCentre{320, 480};

// Converts without checking: a negative index would turn into a huge one, so callers test the
// range first.
std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

void Play5PK::Fun_Btn_BetAdd() {
  if (LeavingBegun()) return;
  // One press raises the bet of each hand, so it costs the base bet times the hands in play: at 10
  // with three hands, 30 credits go while TotalBet grows by 10.
  const std::int64_t cost = std::int64_t{Round.BaseBet} * Round.CardObj_Cnt;
  // A bet that would leave the 32-bit range is refused like one the credits cannot pay.
  if (GsData::Get().MyCoins < cost ||
      Round.TotalBet > std::numeric_limits<std::int32_t>::max() - Round.BaseBet) {
    return;
  }
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, -cost);
  Round.TotalBet += Round.BaseBet;
  ReShow_MyCredit();
  ReShow_Bet();
  SetUsable(Btn_ReBet, true);
  SetUsable(Btn_BetSub, true);
  PlayEffect(Audio_Btn01);
  // With a bet on the table there is something to deal, and further hands can be bought at that
  // same bet.
  SetUsable(Btn_DEAL, true);
  Set_Btn_CardAdd(true);
}

void Play5PK::Fun_Btn_BetSub() {
  if (LeavingBegun()) return;
  if (Round.TotalBet > 0) {
    // Gives back exactly what one press of Btn_BetAdd takes for the present number of hands.
    // Adding or removing a hand settles its own share, so the two stay in balance.
    GsData::Get().MyCoins =
        AddCredits(GsData::Get().MyCoins, std::int64_t{Round.BaseBet} * Round.CardObj_Cnt);
    Round.TotalBet -= Round.BaseBet;
    ReShow_MyCredit();
    ReShow_Bet();
  }
  if (Round.TotalBet == 0) {
    SetUsable(Btn_BetSub, false);
    SetUsable(Btn_ReBet, false);
    SetUsable(Btn_DEAL, false);
    Set_Btn_CardAdd(false);
  }
  PlayEffect(Audio_Btn02);
}

void Play5PK::RefundBet() {
  // The refund has to come before TotalBet is cleared, because the stake is worked out from it.
  // The hands in play stay as they are.
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, RoundStake(Round));
  Round.TotalBet = 0;
  ReShow_MyCredit();
  ReShow_Bet();
  SetUsable(Btn_DEAL, false);
  SetUsable(Btn_BetSub, false);
  SetUsable(Btn_ReBet, false);
}

void Play5PK::Fun_Btn_ReBet() {
  if (LeavingBegun()) return;
  RefundBet();
  PlayEffect(Audio_Btn03);
}

void Play5PK::Fun_Btn_CardAdd(int inx) {
  // A hand can join only before the deal and only if it is not in play yet. Hand 0 is refused, as
  // it is always part of the round.
  if (Shared().Play_PA != Pk5Flow::kBet || inx < 1 || inx > 4 || Round.Card_Sw[At(inx)]) return;
  if (GsData::Get().MyCoins < Round.TotalBet) {
    Get_FreeChip_Tip();
    return;
  }
  // The new hand takes the same bet as the others, so the price is one TotalBet. With 500 credits
  // and a bet of 20 on one hand, 480 credits and a stake of 40 remain.
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, -std::int64_t{Round.TotalBet});
  ++Round.CardObj_Cnt;
  Round.Card_Sw[At(inx)] = true;
  // The stored balance counts an undealt bet as given back, so both the credits and the hand count
  // must be up to date here. In the example above it stays 520 before and after.
  StoreCredits();
  ReShow_MyCredit();
  ReShow_Bet();
  SetShown(Btn_CardSub[At(inx - 1)], true);
  SetShown(Btn_CardAdd[At(inx - 1)], false);
  ReSet_CardObj();
  PlayEffect(Audio_Btn02);
}

void Play5PK::Fun_Btn_CardSub(int inx) {
  if (Shared().Play_PA != Pk5Flow::kBet || inx < 1 || inx > 4 || !Round.Card_Sw[At(inx)]) return;
  // The reverse of adding a hand: its bet returns to the credits, and the count drops before the
  // balance is stored.
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, Round.TotalBet);
  --Round.CardObj_Cnt;
  Round.Card_Sw[At(inx)] = false;
  StoreCredits();
  ReShow_MyCredit();
  ReShow_Bet();
  SetShown(Btn_CardSub[At(inx - 1)], false);
  SetShown(Btn_CardAdd[At(inx - 1)], true);
  ReSet_CardObj();
  PlayEffect(Audio_Btn02);
}

void Play5PK::Fun_Btn_DEAL() {
  // Only a shuffled deck may be dealt: between the end of a round and the next shuffle the
  // deck still holds the last round's cards.
  if (Shared().Play_PA != Pk5Flow::kBet) return;
  // The stake enters the statistics here, once the deal is certain, so bets changed or taken back
  // beforehand are not recorded.
  RecordStake(kPokerStatistics, RoundStake(Round));
  Round.Send_inx = 0;
  ShowDealing();
  ChangePlayFlow(Pk5Flow::kSendCard);
  // Stored after the flow and Send_inx are set, so that the round kept is one whose deal has
  // begun.
  StoreRound();
}

void Play5PK::ShowDealing() {
  SetUsable(Btn_DEAL, false);
  SetUsable(Btn_BetSub, false);
  SetUsable(Btn_ReBet, false);
  SetUsable(Btn_BetAdd, false);
  Clear_Btn_CardSub(false);
  Set_Btn_CardAdd(false);
}

void Play5PK::Fun_Btn_Hold(int inx) {
  if (inx < 0 || inx > 4) return;
  Round.IsCardHold[At(inx)] = !Round.IsCardHold[At(inx)];
  ShowHeld(inx);
  PlayEffect(Audio_Btn02);
  // Has to follow the flip above, since it copies the new state of hand 0's hold to the other
  // hands.
  SetOtherHold(inx);
}

void Play5PK::TapCard(int inx) {
  if (inx < 0 || inx > 4 || Btn_Hold[At(inx)] == nullptr) return;
  // A tap obeys the button's own condition, so a card cannot be held or released when its HOLD
  // button could not be pressed.
  if (UsableButton(&Btn_Hold[At(inx)]->Object()) != nullptr) Fun_Btn_Hold(inx);
}

// Only draws what IsCardHold already says, so the flag has to be changed before the call. The
// button's image and caption may each be missing.
void Play5PK::ShowHeld(int inx) {
  const bool held = Round.IsCardHold[At(inx)];
  if (Image* mark = Img_Hold[At(inx)]) mark->SetEnabled(held);
  Button* hold = Btn_Hold[At(inx)];
  if (hold == nullptr) return;
  if (Image* plate = hold->OwnImage()) {
    plate->SetSprite({std::string(poker_path::kButton), held ? poker_path::kLitButton : 0});
  }
  if (Label* caption = hold->FirstLabel()) {
    caption->SetText(held ? poker_text::kHeld.Get() : poker_text::kHold.Get());
  }
}

void Play5PK::SetOtherHold(int inx) {
  // The copy comes first because the faces drawn below are read from the other hands' cards.
  // Holding card 2 shows entry 17 in hand 3; releasing it turns that card face down again.
  CopyHoldToOtherHands(Round, inx);
  const bool held = Round.IsCardHold[At(inx)];
  for (int k = 1; k < 5; ++k) {
    const std::size_t i = At(5 * k + inx);
    if (Round.Card_Sw[At(k)] && PlayerPa[i] != nullptr)
      PlayerPa[i]->SetSprite(held ? CardFace(Round.PlayerCi[i]) : CardBack());
  }
}

void Play5PK::Fun_Btn_CHANGE_DEAL() {
  // The trainer may stop the draw. Nothing has been changed yet at this point, so the player can
  // still alter the holds.
  if (Coach != nullptr && !Coach->ConfirmDraw()) return;
  Set_Btn_Hold(kAllHolds, false);
  ChangePlayFlow(Pk5Flow::kChange01);
  Round.Change_inx = 0;
  // Comes after the flow and Change_inx are set, so a round resumed from the store goes on with
  // the draw and the holds cannot be chosen again.
  StoreRound();
  poker_ui::SetInteractable(Btn_CHANGE_DEAL, false);
  PlayEffect(Audio_Btn02);
}

void Play5PK::Fun_Btn_SCORE() {
  // Only a win waiting to be taken can be taken.
  if (Shared().Play_PA != Pk5Flow::kWaitShowWin) return;
  SetUsable(Btn_Compare, false);
  SetUsable(Btn_SCORE, false);
  // No credits move here; the new state hands the win over to the flow, which counts it up frame
  // by frame.
  ChangePlayFlow(Pk5Flow::kShowWin);
}

void Play5PK::Fun_Btn_Compare() {
  if (LeavingBegun()) return;
  StartCompareGame();
  ShowCompareOpened();
}

Cs_ComPareUI* Play5PK::StartCompareGame() {
  SetShown(CompareUI, true);
  const std::string_view path =
      GsData::Get().LanguageMode == 0 ? poker_path::kCompareTw : poker_path::kCompareEn;
  GameObject* game = GetScene().Instantiate(path, CompareUI);
  if (game == nullptr) return nullptr;
  const Vec2 parent = CompareUI != nullptr ? CompareUI->WorldPosition() : Vec2{};
  // The position is relative to the parent, so the parent's own place is subtracted: with a parent
  // at (100, 80) the game gets (220, 400) and still lands on the centre.
  game->SetLocalPosition(kCompareCentre - parent);
  Cs_ComPareUI* compare = OpenCompareGame();
  // The callback keeps a pointer to this screen, so the compare game must not report an outcome
  // after the screen is gone.
  if (compare != nullptr) compare->OutcomeFixed = [this] { StoreRound(); };
  return compare;
}

void Play5PK::ShowCompareOpened() {
  SetUsable(Btn_Compare, false);
  DestroyCoinEffect();
  SetShown(Btn_SCORE, false);
  // Shown, but usable only once the staked round has ended.
  SetShown(Btn_OK, true);
  poker_ui::SetInteractable(Btn_OK, false);
}

void Play5PK::Fun_Btn_OK() {
  // Only a finished round can be followed by the next.
  if (Shared().Play_PA != Pk5Flow::kWaitNext02) return;
  // The next round repeats the last bet on the same hands. If the credits fall short, the flow
  // stays in kWaitNext02, and OK can be pressed again once there are enough.
  if (GsData::Get().MyCoins < RoundStake(Round)) {
    Get_FreeChip_Tip();
  } else {
    Round.IsCardHold.fill(false);
    for (Image* mark : Img_Hold) {
      if (mark != nullptr) mark->SetEnabled(false);
    }
    // Runs after the flags are cleared, so the HOLD buttons go back to their plain look and
    // caption.
    for (int p = 0; p < 5; ++p) ShowHeld(p);
    for (Image* badge : Img_WinType) {
      if (badge != nullptr) badge->Object().SetActive(false);
    }
    Round.Change_inx = 0;
    ChangePlayFlow(Pk5Flow::kIniAgain);
    // Takes the stake for every hand at once: a bet of 20 on three hands turns 100 credits into
    // 40.
    GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, -RoundStake(Round));
    StoreCredits();
    ReShow_MyCredit();
    ReShow_Bet();
    poker_ui::SetInteractable(Btn_OK, false);
    Clear_Btn_CardSub(true);
  }
  Set_Btn_CardAdd(true);
  PlayEffect(Audio_Btn02);
}

void Play5PK::Fun_Btn_SoundOff() {
  IsSoundOff = !IsSoundOff;
  if (MyBTN_SoundOff != nullptr) {
    if (Image* image = MyBTN_SoundOff->OwnImage()) image->SetSprite(Sound_Tx[IsSoundOff ? 1 : 0]);
  }
  GetScene().Audio().SetPaused(IsSoundOff);
}

void Play5PK::Fun_Btn_GameExit() {
  PlayEffect(Audio_Btn02);
  if (Shared().Play_PA == Pk5Flow::kBet) {
    // Shown at once, and with no bet left nothing can be dealt if the player stays after all.
    RefundBet();
  }
  // Stores the balance before the question is put. The screen itself changes only after a Yes,
  // which the dialog recognises by the mode passed with it.
  StoreCredits();
  ShowTip(poker_text::kBackToMenu.Get(), poker_text::kNo.Get(), poker_text::kYes.Get(), "",
          std::string(poker_text::kModeGoLobby));
}

// One ready network is enough, and a missing secondary network counts as not ready.
bool Play5PK::FreeVideoReady() {
  const VideoADS_401* secondary = Ads::Shared().MyVideoADS;
  return (secondary != nullptr && secondary->IsReady()) ||
         AdNetInfo::Get().IsVideoLoaded == words::kYes;
}

// For a player who cannot pay: a video is offered if one is ready, otherwise the free credits are
// granted without one.
void Play5PK::Get_FreeChip_Tip() {
  SetShown(Tip, true);
  if (FreeVideoReady()) {
    ShowTip(poker_text::kLowCreditOffer.Get(), poker_text::kNo.Get(), poker_text::kYes.Get(), "",
            std::string(poker_text::kModeAdsPoint));
    return;
  }
  GrantFreeCredits();
}

// Unlike Get_FreeChip_Tip, this gives nothing when no video is ready and only says so.
void Play5PK::Get_FreeChip_TipEx() {
  if (FreeVideoReady()) {
    ShowTip(poker_text::kFreeChipOffer.Get(), poker_text::kNo.Get(), poker_text::kYes.Get(), "",
            std::string(poker_text::kModeAdsPoint));
  } else {
    ShowTip(poker_text::kNoAdvert.Get(), "", "", poker_text::kOk.Get(),
            std::string(poker_text::kModeNothing));
  }
}

void Play5PK::AcceptFreeCreditOffer() {
  // The same dialog also asks about leaving, so its mode is checked to make sure the Yes answers a
  // credit offer.
  if (Cs_Tip == nullptr || Cs_Tip->Go_Mode != poker_text::kModeAdsPoint) return;
  // The same gates as the offer, each network's rewarded video on its own gate.
  VideoADS_401* secondary = Ads::Shared().MyVideoADS;
  if (secondary != nullptr && secondary->IsReady()) {
    secondary->ShowRewardedAd();
  } else if (AdNetInfo::Get().IsVideoLoaded == words::kYes) {
    // The request is left as a word in the shared record. As it replaces kYes, this network no
    // longer counts as ready, and a second Yes cannot ask for the same video again.
    AdNetInfo::Get().IsVideoLoaded = words::kShow;
  }
}

}  // namespace pa
