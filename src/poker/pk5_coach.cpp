/*
 * Advises the player on which cards to hold and can hold up a draw that gives value away. A deal
 * clears the old advice; from then on advice_ is filled on request by the hint, the auto-hold or
 * the draw check, and the frame step repeats a request while the figures are still being worked
 * out. Both panels draw their text from advice_, so it has to be set before either is shown. A
 * hold is a bit mask throughout, bit p standing for the card at place p.
 */
#include "poker/pk5_coach.h"

#include <string>

#include "platform/game_object.h"
#include "platform/label.h"
#include "poker/card.h"
#include "poker/pk5_coach_texts.h"
#include "poker/pk5_flow.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_ui.h"
#include "shell/coach_statistics.h"
#include "shell/player_settings.h"

namespace pa {
namespace {

namespace text = pk5_coach_text;
using OrderedJson = nlohmann::ordered_json;
using poker_ui::SetShown;
using poker_ui::SetText;

constexpr std::array<const char*, 4> kSuitSymbols = {"♠", "♥", "♦", "♣"};  // suits 1..4

// The hand on the table: the five cards of hand 0, left to right.
AdviceCards TableHand(const Play5PK& ui) {
  AdviceCards cards{};
  for (std::size_t p = 0; p < cards.size(); ++p) {
    const Card card = ui.Round.PlayerCi[p];
    // An empty place becomes -1, which cannot be mistaken for a card, since card indexes start at
    // 0.
    cards[p] = card == kEmptyPlace ? -1 : card.Index();
  }
  return cards;
}

bool Shown(const GameObject* object) { return object != nullptr && object->ActiveSelf(); }

bool HoldsCanBeChosen() { return Play5PK::Shared().Play_PA == Pk5Flow::kSltHold; }

std::string RankText(int rank) {
  switch (rank) {
    case 1:
      return "A";
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    default:
      return std::to_string(rank);
  }
}

// "J♥ J♦ 7♥", or the words for keeping nothing.
std::string HoldText(const Play5PK& ui, int hold) {
  std::string words;
  for (std::size_t p = 0; p < 5; ++p) {
    // Hold 5 is binary 101, so places 0 and 2 are written and the others skipped.
    if (((hold >> p) & 1) == 0) continue;
    const Card card = ui.Round.PlayerCi[p];
    if (!words.empty()) words += ' ';
    words += RankText(card.Rank()) + kSuitSymbols[static_cast<std::size_t>(card.Suit() - 1)];
  }
  return words.empty() ? text::kDrawAll.Get() : words;
}

std::string OptionLine(const Play5PK& ui, std::size_t rank, const HoldOption& option) {
  return std::to_string(rank + 1) + ". " + HoldText(ui, option.hold) + "   " +
         AdviceValueText(option.Value());
}

// The mask as a list of places: hold 9 gives [0, 3], hold 0 an empty array.
OrderedJson Places(int hold) {
  OrderedJson places = OrderedJson::array();
  for (int p = 0; p < 5; ++p) {
    if ((hold >> p) & 1) places.push_back(p);
  }
  return places;
}

const char* StateName(FiguresState state) {
  switch (state) {
    case FiguresState::kReady:
      return "ready";
    case FiguresState::kWorking:
      return "working";
    case FiguresState::kUnavailable:
      break;
  }
  return "unavailable";
}

}  // namespace

void Pk5Coach::OnFirstEnabled() {
  StartCoachVisit();
  HideAll();
}

void Pk5Coach::OnFrame() {
  // The table is built ahead, while the player bets: without threads a step a frame.
  if (PlayUI != nullptr) PrepareHoldAdvice(PlayUI->BaseRate);
  // A pending auto-hold is left pending here, so it waits until holds can be chosen; the next deal
  // sets the flag anew.
  if (!HoldsCanBeChosen()) {
    if (hint_shown_ || Shown(TrainerPanel)) HideAll();
    return;
  }
  // Advice still being worked out is asked again each frame until it is there.
  if ((hint_shown_ || auto_hold_pending_) && !advice_.Ready()) {
    advice_ = AskAdvice();
    // Only kWorking keeps the request alive; kUnavailable falls through and ends the auto-hold
    // wait without setting a hold.
    if (advice_.state == FiguresState::kWorking) return;
    if (auto_hold_pending_ && advice_.Ready()) SetHold(advice_.Best().hold);
    auto_hold_pending_ = false;
    if (hint_shown_) ShowAdvice();
  }
}

HoldAdvice Pk5Coach::AskAdvice() const {
  return PlayUI != nullptr ? AskHoldAdvice(PlayUI->BaseRate, TableHand(*PlayUI)) : HoldAdvice{};
}

// Places 0 and 3 held give 1 | 8 = 9.
int Pk5Coach::ChosenHold() const {
  int hold = 0;
  for (std::size_t p = 0; p < 5; ++p) {
    if (PlayUI->Round.IsCardHold[p]) hold |= 1 << p;
  }
  return hold;
}

// Calls the screen's own hold handler just for the places that differ from the mask: with places 0
// and 1 held and hold 6 wanted (places 1 and 2), it is called for 0 and 2.
void Pk5Coach::SetHold(int hold) {
  for (int p = 0; p < 5; ++p) {
    if (PlayUI->Round.IsCardHold[static_cast<std::size_t>(p)] != (((hold >> p) & 1) != 0))
      PlayUI->Fun_Btn_Hold(p);
  }
}

void Pk5Coach::OnDealt() {
  HideAll();
  // Ready advice is reused without asking again, so the previous hand's advice must go before this
  // hand is judged.
  advice_ = {};
  auto_hold_pending_ = PlayerSettings::Load().auto_hold;
  if (!auto_hold_pending_) return;
  advice_ = AskAdvice();
  if (advice_.state == FiguresState::kWorking) return;  // set once it is there
  if (advice_.Ready()) SetHold(advice_.Best().hold);
  auto_hold_pending_ = false;
}

void Pk5Coach::ShowHint() {
  if (PlayUI == nullptr || !HoldsCanBeChosen() || Shown(TrainerPanel)) return;
  // Set even when the figures are not there yet, because this flag makes OnFrame keep asking and
  // then redraw the panel.
  hint_shown_ = true;
  if (!advice_.Ready()) advice_ = AskAdvice();
  ShowAdvice();
}

// Also runs without ready advice: it then shows the working title, blank lines and no marks, and
// reads neither Best() nor the holds.
void Pk5Coach::ShowAdvice() {
  SetShown(HintPanel, true);
  SetText(Txt_HintTitle, advice_.Ready() ? text::kHintTitle.Get() : text::kHintWorking.Get());
  for (std::size_t i = 0; i < Txt_HintHolds.size(); ++i) {
    SetText(Txt_HintHolds[i], advice_.Ready() ? OptionLine(*PlayUI, i, advice_.holds[i]) : "");
  }
  for (std::size_t p = 0; p < BestMarks.size(); ++p) {
    SetShown(BestMarks[p], advice_.Ready() && ((advice_.Best().hold >> p) & 1) != 0);
  }
}

// advice_ survives, so a hint reopened during the same hand needs no new request.
void Pk5Coach::HideAll() {
  hint_shown_ = false;
  SetShown(HintPanel, false);
  SetShown(TrainerPanel, false);
  for (GameObject* mark : BestMarks) SetShown(mark, false);
}

bool Pk5Coach::ConfirmDraw() {
  if (PlayUI == nullptr || !HoldsCanBeChosen()) return true;
  // Kept in a local, so the advice behind a hint on show is replaced only if the question goes up.
  const HoldAdvice advice = AskAdvice();
  if (!advice.Ready()) return true;  // nothing to judge the hold by yet
  const int chosen = ChosenHold();
  const double cost = advice.CostOf(chosen);
  if (cost > 0 && !draw_confirmed_ && PlayerSettings::Load().trainer) {
    advice_ = advice;
    SetShown(HintPanel, false);
    SetShown(TrainerPanel, true);
    ShowTrainerQuestion();
    return false;
  }
  // Reached by best holds too, and by costlier ones when the trainer is off or the player has
  // confirmed; a draw stopped by the question is not recorded.
  RecordCoachDecision(cost, PlayUI->Round.CardObj_Cnt);
  HideAll();
  return true;
}

void Pk5Coach::ShowTrainerQuestion() {
  const int chosen = ChosenHold();
  SetText(Txt_Trainer[0], text::kTrainerBest.Get() + HoldText(*PlayUI, advice_.Best().hold) + "  " +
                              AdviceValueText(advice_.Best().Value()));
  SetText(Txt_Trainer[1], text::kTrainerYours.Get() + HoldText(*PlayUI, chosen) + "  " +
                              AdviceValueText(advice_.Of(chosen).Value()));
  SetText(Txt_Trainer[2], text::kTrainerCost.Get() + AdviceValueText(advice_.CostOf(chosen)) +
                              text::kTrainerCostSuffix.Get());
}

void Pk5Coach::ShowInLanguage() {
  if (PlayUI == nullptr) return;
  if (hint_shown_) ShowAdvice();
  if (Shown(TrainerPanel)) ShowTrainerQuestion();
}

void Pk5Coach::DrawAnyway() {
  if (PlayUI == nullptr || !Shown(TrainerPanel)) return;
  // Raised only for the length of this call, so ConfirmDraw lets this one draw through and the
  // next costly hold is questioned again.
  draw_confirmed_ = true;
  PlayUI->Fun_Btn_CHANGE_DEAL();
  draw_confirmed_ = false;
}

void Pk5Coach::ChangeHold() {
  // Hidden first, because ShowHint does nothing while the question is on show.
  SetShown(TrainerPanel, false);
  ShowHint();
}

OrderedJson Pk5Coach::Dump() const {
  const bool asking = Shown(TrainerPanel);
  if (!hint_shown_ && !asking) return nullptr;
  OrderedJson hint = {{"state", StateName(advice_.state)}, {"asking", asking}};
  // Without ready advice there are no holds to list, so only the state and the asking flag go out.
  if (!advice_.Ready() || PlayUI == nullptr) return hint;
  hint["best"] = Places(advice_.Best().hold);
  OrderedJson holds = OrderedJson::array();
  for (std::size_t i = 0; i < Txt_HintHolds.size(); ++i) {
    const HoldOption& option = advice_.holds[i];
    holds.push_back({{"keep", Places(option.hold)},
                     {"cards", HoldText(*PlayUI, option.hold)},
                     {"value", AdviceValueText(option.Value())}});
  }
  hint["holds"] = holds;
  if (asking) {
    const int chosen = ChosenHold();
    hint["chosen"] = Places(chosen);
    hint["cost"] = AdviceValueText(advice_.CostOf(chosen));
  }
  return hint;
}

}  // namespace pa
