/*
 * Runs the compare game on screen: each frame OnFrame picks one step by the round's flow state. A
 * level goes from dealing to choosing, judging, collecting, counting and a pause, then to the next
 * level or to the end. Button presses move the flow on from choosing and collecting; the steps do
 * the rest. The round lives in Shared() and the stake in PK5_Data's CompareScore. The rule
 * functions change both, while the methods here draw the result, lock or unlock buttons and report
 * through OutcomeFixed.
 */
#include "poker/cs_compare_ui.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "poker/compare_rules.h"
#include "poker/pk5_data.h"
#include "poker/pk5_flow.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_texts.h"
#include "poker/poker_paths.h"
#include "poker/poker_round_record.h"
#include "shell/cs_msg_tip.h"
#include "shell/flow_steps.h"
#include "shell/gs_data.h"
#include "shell/play_flow.h"

namespace pa {
namespace {

constexpr float kDealSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.15f;
constexpr float kLevelEndSeconds = 1.5f;

// Button pictures: [2k] / [2k + 1] for bet button k, then Compare, then Score and Close.
constexpr int kComparePicture = 16;
constexpr int kScorePicture = 18;

struct Texts {
  const char* level_before;
  const char* level_after;
  const char* bonus;
  const char* bonus_ok;
};

constexpr Texts kCompareChinese = {"第 ", " 關", "恭喜過5關挑戰成功!\n\n+ 500000 點\n\n合計：",
                                   "確認"};
constexpr Texts kCompareEnglish = {"Level ", "", "Level 5 Pass !\n\n+ 500000 Points\n\nWin：",
                                   "OK"};

// Read again at each call, so a text set after a change of language uses the new one.
const Texts& CurrentTexts() {
  return GsData::Get().LanguageMode == 0 ? kCompareChinese : kCompareEnglish;
}

void ShowText(Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void ShowNumber(Label* label, std::int64_t value) { ShowText(label, std::to_string(value)); }

// Disabled buttons stay visible: not interactable, caption dimmed.
void SetCompareUsable(Button* button, bool usable) {
  if (button == nullptr) return;
  button->SetInteractable(usable);
  Cs_ComPareUI::Set_BtnText_a(button, usable);
}

void PlayClip(AudioSource* source, const AudioClip& clip) {
  if (source == nullptr) return;
  source->SetClip(clip);
  source->Play();
}

void ShowSprite(Image* image, Sprite sprite) {
  if (image != nullptr) image->SetSprite(std::move(sprite));
}

void SetShown(Image* image, bool shown) {
  if (image != nullptr) image->Object().SetActive(shown);
}

// An index outside the sheet gives an empty sprite, so a short sheet or a card with Num 0 does not
// read out of bounds.
Sprite Entry(const std::vector<Sprite>& sheet, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= sheet.size()) return {};
  return sheet[static_cast<std::size_t>(index)];
}

std::string TwoDigits(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
  return text;
}

}  // namespace

void Cs_ComPareUI::OnCreated() {
  // Clears the level, bet and wins; StartNewRound itself resets only the deck and the deal
  // positions.
  RestartRound(Shared());
  Tip = PK5_Data::Get().Tip;
  for (AudioSource** source : {&Music_Audio, &Sound_Audio, &Sound_Audio1}) {
    *source = Object().AddComponent<AudioSource>();
    (*source)->SetLinearRolloff(true);
  }
}

void Cs_ComPareUI::OnFirstEnabled() {
  const SpriteLibrary& sprites = GetScene().GetResources().sprites;
  Sprite_Card = sprites.LoadSheet(poker_path::kCards);
  Sprite_Card_Bk = sprites.LoadSheet(poker_path::kCardBacks);
  // A round taken up is only drawn: StartNewRound would shuffle its deck and deal from the start.
  if (taking_up_) {
    ShowKeptRound();
    return;
  }
  StartNewRound();
}

void Cs_ComPareUI::StartNewRound() {
  CompareRound& round = Shared();
  // Put back in order first, so each game shuffles the full ordered deck and not what the last
  // game left.
  PK5_Data::InitCard(round.AllPa);
  PK5_Data::RandomCard(round.AllPa);
  for (Image* card : Img_Card) ShowSprite(card, CardBack());
  ShowSprite(Img_BigCard, CardBack());
  SetCompareUsable(Btn_Compare, false);
  SetCompareUsable(Btn_Score, false);
  Set_Btn_Com(kAllBetTypes, false);
  ShowText(Txt_WinScore, "0");
  ShowNumber(Txt_Bet, PK5_Data::Get().CompareScore);
  NowTimer.Restart();
  round.c_inx = 0;
  round.c_inx1 = 0;
  ShowLevel();
  ChangePlayFlow(CompareFlow::kIni5Card);
  ReportOutcomeFixed();
}

void Cs_ComPareUI::OnFrame() {
  static constexpr FlowStep<Cs_ComPareUI, CompareFlow> kSteps[] = {
      {CompareFlow::kIni5Card, &Cs_ComPareUI::StepDeal},
      {CompareFlow::kSltCompare, &Cs_ComPareUI::StepSelect},
      {CompareFlow::kCkCompare, &Cs_ComPareUI::StepCheck},
      {CompareFlow::kShowAdd, &Cs_ComPareUI::StepShowAdd},
      {CompareFlow::kDoAdd, &Cs_ComPareUI::StepCount},
      {CompareFlow::kDelay, &Cs_ComPareUI::StepDelay},
      {CompareFlow::kShowOver, &Cs_ComPareUI::StepShowOver},
  };
  RunFlowStep(*this, Shared().Play_PA, kSteps);
}

// Deals one card each 0.2 seconds; bets open only once the fifth card fills the row.
void Cs_ComPareUI::StepDeal() {
  if (!NowTimer.Passed(kDealSeconds)) return;
  DealNextCard();
  if (FinishHistoryRow(Shared())) {
    ChangePlayFlow(CompareFlow::kSltCompare);
    Set_Btn_Com(kAllBetTypes, true);
    NowTimer.Restart();
    SetShown(Img_SltTip, true);
  }
  ReportOutcomeFixed();
}

void Cs_ComPareUI::DealNextCard() {
  PlayClip(Sound_Audio, OutCard);
  NowTimer.Restart();
  // Dealing moves the deal position on, so the card shown is the one returned and not CompareCard,
  // which would already be the next.
  const DealtCard dealt = DealHistoryCard(Shared());
  ShowSprite(Img_Card[static_cast<std::size_t>(dealt.slot)], CardFace(dealt.card));
}

void Cs_ComPareUI::StepSelect() {
  const std::int32_t c_type = Shared().c_type;
  // Without a bet nothing blinks, and the index below would be -1. Bet 3 blinks button 2 between
  // pictures 4 and 5.
  if (c_type <= 0) return;
  BlinkStep({{Btn_CmpType[static_cast<std::size_t>(c_type - 1)], 2 * (c_type - 1)},
             {Btn_Compare, kComparePicture}});
}

// Both outcomes leave kCkCompare, so a guess is judged and recorded once.
void Cs_ComPareUI::StepCheck() { Fun_CheckWin(); }

void Cs_ComPareUI::StepShowAdd() {
  if (Shared().c_type > 0) BlinkStep({{Btn_Score, kScorePicture}});
}

void Cs_ComPareUI::StepCount() {
  if (!AddScore()) return;
  NowTimer.Restart();
  ChangePlayFlow(CompareFlow::kDelay);
  ReportOutcomeFixed();
}

void Cs_ComPareUI::StepDelay() {
  if (NowTimer.Passed(kLevelEndSeconds)) FinishLevel();
}

void Cs_ComPareUI::StepShowOver() { BlinkStep({{Btn_Close, kScorePicture}}); }

// Shows picture base or base + 1 by _frame and flips it every 0.15 seconds. Buttons passed
// together share _frame and so blink in step.
void Cs_ComPareUI::BlinkStep(std::initializer_list<std::pair<Button*, int>> buttons) {
  if (!NowTimer.Passed(kBlinkSeconds)) return;
  for (const auto& [button, base] : buttons) ShowButtonPicture(button, base + _frame);
  _frame = _frame == 0 ? 1 : 0;
  NowTimer.Restart();
}

void Cs_ComPareUI::BTN_SltCmpare(int i) {
  // Only the numbered wrappers call this; another value would index past the buttons.
  if (Shared().Play_PA != CompareFlow::kSltCompare || i < 1 || i > kCompareBetTypes) return;
  // Puts every bet button back to its plain picture, so a bet chosen before does not stay lit when
  // the player changes it.
  Set_Btn_Com(kAllBetTypes, true);
  Shared().c_type = i;
  _frame = 0;
  NowTimer.Restart();
  SetCompareUsable(Btn_Compare, true);
}

void Cs_ComPareUI::BTN_DoCompare() {
  const std::int32_t c_type = Shared().c_type;
  if (c_type <= 0) return;
  SetShown(Img_SltTip, false);
  // After a full row the deal position is the card behind it: position 5 in level 1.
  ShowSprite(Img_BigCard, CardFace(CompareCard(Shared())));
  ShowButtonPicture(Btn_Compare, kComparePicture);
  SetCompareUsable(Btn_Compare, false);
  // Blinking stops with the state change, so the chosen button is left on its lit picture: bet 3
  // gives 5.
  ShowButtonPicture(Btn_CmpType[static_cast<std::size_t>(c_type - 1)], 2 * c_type - 1);
  ChangePlayFlow(CompareFlow::kCkCompare);
  // Stays locked until the outcome is settled: a lost guess unlocks it at once, a won one when the
  // level ends.
  SetCompareUsable(Btn_Close, false);
  ReportOutcomeFixed();
}

// The win includes the stake, so only the gain is counted in: 100 at x3 wins 300 and adds 200.
void Cs_ComPareUI::BTN_Score() {
  CollectWin(Shared(), PK5_Data::Get().CompareScore);
  ShowButtonPicture(Btn_Score, kScorePicture);
  SetCompareUsable(Btn_Score, false);
  ChangePlayFlow(CompareFlow::kDoAdd);
  ReportOutcomeFixed();
}

void Cs_ComPareUI::Fun_BTN_Close() {
  // Direct, without the log line: the poker screen pays what CompareScore holds.
  Play5PK::Shared().Play_PA = Pk5Flow::kCompareOk;
  GetScene().Destroy(&Object());
}

// inx counts from 0, unlike c_type. All buttons are first disabled and set to their plain picture,
// so naming a single one leaves the others locked.
void Cs_ComPareUI::Set_Btn_Com(int inx, bool sw) {
  for (int k = 0; k < kCompareBetTypes; ++k) {
    Button* button = Btn_CmpType[static_cast<std::size_t>(k)];
    SetCompareUsable(button, false);
    ShowButtonPicture(button, 2 * k);
    if (inx == kAllBetTypes || inx == k) SetCompareUsable(button, sw);
  }
}

void Cs_ComPareUI::Set_BtnText_a(Button* obj, bool sw) {
  if (obj != nullptr) obj->SetCaptionUsable(sw);
}

void Cs_ComPareUI::ChangePlayFlow(CompareFlow GoGo) {
  ChangePlayFlowLogged(Shared().Play_PA, GoGo, "Cmp:");
}

bool Cs_ComPareUI::AddScore() {
  CompareRound& round = Shared();
  // The two are equal only before the first chunk is moved, so the coin sound starts once per win.
  if (round.NeedAddScore == round.Cmp_WinScore && Sound_Audio1 != nullptr) {
    Sound_Audio1->SetClip(AddCoin);
    Sound_Audio1->SetLoop(false);
    Sound_Audio1->Play();
  }
  // A gain of 200 moves 20 + 10 + 1 = 31 on the first frame and leaves 169.
  const bool counted = CountUpStep(round, PK5_Data::Get().CompareScore);
  ShowNumber(Txt_WinScore, round.NeedAddScore);
  ShowNumber(Txt_Bet, PK5_Data::Get().CompareScore);
  if (!counted) return false;
  if (Sound_Audio1 != nullptr) Sound_Audio1->Stop();
  ShowText(Txt_WinScore, "0");
  return true;
}

void Cs_ComPareUI::Fun_CheckWin() {
  const bool won = JudgeGuess(Shared(), PK5_Data::Get().CompareScore);
  // Recorded before EndLevel moves the level and deal position on, so both still belong to this
  // guess.
  RecalledPokerRound::Get().double_up.push_back(
      {Shared().Lv, CompareCard(Shared()).Num, Shared().c_type, won,
       static_cast<std::int32_t>(won ? Shared().Cmp_WinScore : 0)});
  ShowNumber(Txt_WinScore, Shared().Cmp_WinScore);
  if (!won) {
    ChangePlayFlow(CompareFlow::kShowOver);
    SetCompareUsable(Btn_Close, true);
    // The lost guess has already taken the stake; after a win it changes only as the gain is
    // counted.
    ShowNumber(Txt_Bet, PK5_Data::Get().CompareScore);
    SetCompareUsable(Btn_Score, false);
    PlayClip(Sound_Audio, Audio_Lose);
  } else {
    ChangePlayFlow(CompareFlow::kShowAdd);
    SetCompareUsable(Btn_Score, true);
    PlayClip(Sound_Audio, Audio_Win);
  }
  ReportOutcomeFixed();
}

void Cs_ComPareUI::FinishLevel() {
  ShowSprite(Img_BigCard, CardBack());
  // True only once the fifth level is passed, which ends the game. Otherwise the deal starts one
  // card on: level 2 deals positions 1..5 and compares 6.
  if (EndLevel(Shared(), PK5_Data::Get().CompareScore)) {
    ShowLevelBonus();
    ReportOutcomeFixed();
    return;
  }
  ShowLevel();
  SetCompareUsable(Btn_Close, true);
  // The row is dealt again from its first place, one card shifted: face down first, as for
  // the first level, it never shows a card twice while the deal runs.
  for (Image* card : Img_Card) ShowSprite(card, CardBack());
  ChangePlayFlow(CompareFlow::kIni5Card);
  ReportOutcomeFixed();
}

// EndLevel has already added the bonus, so CompareScore is the total to show. Without a dialog the
// game still ends and CLOSE unlocks.
void Cs_ComPareUI::ShowLevelBonus() {
  if (Tip != nullptr) {
    Tip->SetActive(true);
    Cs_Tip = Tip->GetComponent<Cs_MsgTip>();
  }
  if (Cs_Tip != nullptr) {
    const Texts& texts = CurrentTexts();
    Cs_Tip->SetText(texts.bonus + std::to_string(PK5_Data::Get().CompareScore), "", "",
                    texts.bonus_ok, std::string(poker_text::kModeNothing));
  }
  ShowNumber(Txt_Bet, PK5_Data::Get().CompareScore);
  ChangePlayFlow(CompareFlow::kShowOver);
  SetCompareUsable(Btn_Close, true);
}

void Cs_ComPareUI::ShowLevel() {
  const Texts& texts = CurrentTexts();
  // Past the last level the label keeps the last.
  const std::int32_t level = std::min(Shared().Lv, std::int32_t{kCompareLevels});
  ShowText(Txt_Level, texts.level_before + TwoDigits(level) + texts.level_after);
}

// Called after the round and flow have changed, so the listener sees the new state; with no
// listener set it does nothing.
void Cs_ComPareUI::ReportOutcomeFixed() const {
  if (OutcomeFixed) OutcomeFixed();
}

void Cs_ComPareUI::ShowButtonPicture(Button* button, int index) const {
  if (button == nullptr) return;
  if (Image* image = button->OwnImage()) image->SetSprite(Entry(Sprite_Btn, index));
}

Sprite Cs_ComPareUI::CardFace(const CARDINFO& card) const {
  return Entry(Sprite_Card, card.Num - 1);
}

Sprite Cs_ComPareUI::CardBack() const { return Entry(Sprite_Card_Bk, 0); }

// Takes 0 as face down, as ShownHistoryRow and ShownCompareCard give it; Num 1 is the sheet's
// entry 0.
void Cs_ComPareUI::ShowCardNum(Image* image, std::int32_t num) const {
  ShowSprite(image, num > 0 ? Entry(Sprite_Card, num - 1) : CardBack());
}

}  // namespace pa
