#include "poker/compare_template.h"

#include <array>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "poker/compare_content.h"
#include "poker/compare_odds_panel.h"
#include "poker/cs_compare_lost.h"
#include "poker/cs_compare_marks.h"
#include "poker/cs_compare_take.h"
#include "poker/cs_compare_ui.h"
#include "poker/play_5pk_texts.h"
#include "poker/poker_paths.h"
#include "shell/kept_in_language.h"

namespace pa {
namespace {

constexpr Vec2 kCompareDesign{640, 960};
constexpr Vec2 kHistoryCard{100, 140};
constexpr Vec2 kBigCard{160, 224};
constexpr Vec2 kBetButton{140, 80};
// On a phone held upright the bets grow into the gaps between them and into the height.
constexpr Vec2 kBetButtonGrowth{1.14f, 1.3f};
constexpr Vec2 kActionButton{170, 80};
constexpr int kCaptionSize = 26;
// The big and small buttons' pictures hold an arrow in this share of their width at each
// end: the caption keeps to the middle.
constexpr float kArrowEnd = 0.16f;
// Room for one line of a bet caption, too low for two at any size that reads.
constexpr float kOneLine = 30;
constexpr std::size_t kCompareBigButton = 4;
constexpr std::size_t kCompareSmallButton = 5;

// A template is built with the captions of its language; each follows a change of the
// language.
struct CompareCaptions {
  BilingualText stake;
  BilingualText win;
  BilingualText hint;
  std::array<BilingualText, 8> bets;
  BilingualText compare;
  BilingualText score;
  BilingualText close;
};

constexpr CompareCaptions kCompareCaptions = {
    {"押注", "Bet"},
    {"贏分", "Win"},
    {"請選擇押注", "Choose a bet"},
    {{{"x4", "x4"},
      {"x4", "x4"},
      {"x4", "x4"},
      {"x4", "x4"},
      {"大 x3", "BIG x3"},
      {"小 x3", "SMALL x3"},
      {"x2", "x2"},
      {"x2", "x2"}}},
    {"開牌", "COMPARE"},
    {"得分", "SCORE"},
    {"離開", "CLOSE"},
};

using CompareHandler = void (Cs_ComPareUI::*)();

struct BetButton {
  const char* handler;
  CompareHandler call;
};

// The order matters: entry k becomes Btn_CmpType[k], with picture 2k and caption bets[k].
constexpr std::array<BetButton, 8> kBetButtons = {{
    {"BTN_Cmpare01", &Cs_ComPareUI::BTN_Cmpare01},
    {"BTN_Cmpare02", &Cs_ComPareUI::BTN_Cmpare02},
    {"BTN_Cmpare03", &Cs_ComPareUI::BTN_Cmpare03},
    {"BTN_Cmpare04", &Cs_ComPareUI::BTN_Cmpare04},
    {"BTN_Cmpare05", &Cs_ComPareUI::BTN_Cmpare05},
    {"BTN_Cmpare06", &Cs_ComPareUI::BTN_Cmpare06},
    {"BTN_Cmpare07", &Cs_ComPareUI::BTN_Cmpare07},
    {"BTN_Cmpare08", &Cs_ComPareUI::BTN_Cmpare08},
}};

Button* MakeBound(Scene& scene, GameObject* root, Cs_ComPareUI* ui, const char* handler,
                  CompareHandler call, Rect rect, int picture, const BilingualText& caption,
                  bool english) {
  Button* button = MakeButton(scene, root, handler, rect, ui->Sprite_Btn[picture],
                              caption.In(english), kCaptionSize);
  KeepInLanguage(button->FirstLabel(), caption);
  button->Bind(handler, [ui, call] { (ui->*call)(); });
  return button;
}

void AddCompareCaption(Scene& scene, GameObject* parent, const std::string& name, Rect rect,
                       const BilingualText& text, bool english) {
  KeepInLanguage(MakeLabel(scene, parent, name, rect, text.In(english), kCaptionSize), text);
}

// The one name is given to both the object and the label's field. The text starts empty.
Label* MakeField(Scene& scene, GameObject* root, const char* field, Rect rect, int size) {
  Label* label = MakeLabel(scene, root, field, rect, "", size);
  label->SetField(field);
  return label;
}

void BuildLabels(Scene& scene, GameObject* root, Cs_ComPareUI* ui, bool english) {
  ui->Txt_Level = MakeField(scene, root, "Txt_Level", {{0, 420}, {400, 60}}, 40);
  AddCompareCaption(scene, root, "Caption_Bet", {{-200, 350}, {200, 40}}, kCompareCaptions.stake,
                    english);
  ui->Txt_Bet = MakeField(scene, root, "Txt_Bet", {{-200, 310}, {240, 40}}, 30);
  ui->Txt_Bet->SetGroupsDigits(true);
  AddCompareCaption(scene, root, "Caption_Win", {{200, 350}, {200, 40}}, kCompareCaptions.win,
                    english);
  ui->Txt_WinScore = MakeField(scene, root, "Txt_WinScore", {{200, 310}, {240, 40}}, 30);
  ui->Txt_WinScore->SetGroupsDigits(true);
}

void BuildCards(Scene& scene, GameObject* root, Cs_ComPareUI* ui, bool english) {
  for (std::size_t i = 0; i < ui->Img_Card.size(); ++i) {
    const float x = -240.0f + 120.0f * static_cast<float>(i);
    ui->Img_Card[i] =
        MakeImage(scene, root, "Img_Card" + std::to_string(i), {{x, 190}, kHistoryCard});
  }
  ui->Img_BigCard = MakeImage(scene, root, "Img_BigCard", {{0, -10}, kBigCard});
  ui->Img_SltTip = MakeImage(scene, root, "Img_SltTip", {{0, -150}, {320, 44}},
                             scene.GetResources().sprites.Load(kCompareHintSprite));
  AddCompareCaption(scene, &ui->Img_SltTip->Object(), "Img_SltTip/Text", {{0, 0}, {320, 44}},
                    kCompareCaptions.hint, english);
  ui->Img_SltTip->Object().SetActive(false);
}

// Our own marks: built before the bet buttons, so the chosen one's plate lies behind it.
void BuildMarks(Scene& scene, GameObject* root, Cs_ComPareUI* ui, bool english) {
  constexpr float kMarkRim = 8;
  constexpr Color kMarkColor{1.0f, 0.85f, 0.2f, 1.0f};
  GameObject* holder = MakeObject(scene, root, "CompareMarks", {{0, 0}, {}});
  holder->SetPortraitSpread(true);  // a holder only: the marks lie where their buttons do
  auto* marks = holder->AddComponent<Cs_CompareMarks>();
  marks->CompareUI = ui;
  Image* plate = MakeImage(scene, holder, "ChoiceMark",
                           {{0, 0}, {kBetButton.x + 2 * kMarkRim, kBetButton.y + 2 * kMarkRim}});
  plate->SetColor(kMarkColor);
  plate->Object().SetPortraitGrowth(kBetButtonGrowth);  // round its button as it grows
  plate->Object().SetActive(false);
  marks->ChoiceMark = &plate->Object();
  Label* line = MakeField(scene, holder, "Txt_CompareWonLevel", {{0, -156}, {600, 60}}, 22);
  KeepInLanguage(line, poker_text::kCompareWonLevel)
      ->SetText(poker_text::kCompareWonLevel.In(english));
  line->Object().SetActive(false);
  marks->WonLevelLine = &line->Object();
  // A press on the line (or T) takes the stake: the level collected, then CLOSE.
  auto* take = holder->AddComponent<Cs_CompareTake>();
  take->CompareUI = ui;
  line->Object().AddComponent<Button>()->Bind("BTN_TakeStake", [take] { take->BTN_TakeStake(); });
}

void BuildButtons(Scene& scene, GameObject* root, Cs_ComPareUI* ui, bool english) {
  std::vector<Label*> big_small;
  for (std::size_t k = 0; k < kBetButtons.size(); ++k) {
    const float x = -240.0f + 160.0f * static_cast<float>(k % 4);
    const float y = k < 4 ? -230.0f : -320.0f;
    const int picture = 2 * static_cast<int>(k);
    ui->Btn_CmpType[k] =
        MakeBound(scene, root, ui, kBetButtons[k].handler, kBetButtons[k].call,
                  {{x, y}, kBetButton}, picture, kCompareCaptions.bets[k], english);
    ui->Btn_CmpType[k]->Object().SetPortraitGrowth(kBetButtonGrowth);
    if (k == kCompareBigButton || k == kCompareSmallButton) {
      // One line's room, so "SMALL x3" shrinks rather than breaks; both at one size.
      Label* caption = ui->Btn_CmpType[k]->FirstLabel();
      caption->Object().SetSize({kBetButton.x * (1 - 2 * kArrowEnd), kOneLine});
      big_small.push_back(caption);
    }
  }
  Label::ShareOneSize(big_small);
  ui->Btn_Compare = MakeBound(scene, root, ui, "BTN_DoCompare", &Cs_ComPareUI::BTN_DoCompare,
                              {{-200, -420}, kActionButton}, 16, kCompareCaptions.compare, english);
  ui->Btn_Score = MakeBound(scene, root, ui, "BTN_Score", &Cs_ComPareUI::BTN_Score,
                            {{0, -420}, kActionButton}, 18, kCompareCaptions.score, english);
  ui->Btn_Close = MakeBound(scene, root, ui, "Fun_BTN_Close", &Cs_ComPareUI::Fun_BTN_Close,
                            {{200, -420}, kActionButton}, 18, kCompareCaptions.close, english);
}

// Where the bet hint stood before the choice: a wrong guess is stated there until Close.
void BuildLostBanner(Scene& scene, GameObject* root, Cs_ComPareUI* ui, bool english) {
  constexpr Rect kLost{{0, -152}, {260, 48}};
  constexpr Color kLostColor{0.6f, 0.08f, 0.1f, 0.95f};
  GameObject* holder = MakeObject(scene, root, "CompareLost", {{0, 0}, {}});
  holder->SetPortraitSpread(true);  // a holder only
  auto* lost = holder->AddComponent<Cs_CompareLost>();
  lost->CompareUI = ui;
  Image* banner = MakeImage(scene, holder, "LostBanner", kLost);
  banner->SetColor(kLostColor);
  KeepInLanguage(MakeField(scene, &banner->Object(), "Txt_CompareLost", {{0, 0}, kLost.size}, 34),
                 poker_text::kCompareLost)
      ->SetText(poker_text::kCompareLost.In(english));
  banner->Object().SetActive(false);
  lost->LostBanner = &banner->Object();
}

// Pairs a clip field of the component with its resource path through a member pointer, so another
// clip needs only another row.
void SetClips(const AudioClipLibrary& clips, Cs_ComPareUI* ui) {
  const std::pair<AudioClip Cs_ComPareUI::*, std::string_view> kClips[] = {
      {&Cs_ComPareUI::PlayMusic, poker_path::kClipPlayMusic},
      {&Cs_ComPareUI::Audio_Btn01, poker_path::kClipBtn01},
      {&Cs_ComPareUI::Audio_Btn02, poker_path::kClipBtn02},
      {&Cs_ComPareUI::Audio_Btn03, poker_path::kClipBtn03},
      {&Cs_ComPareUI::Audio_Win, poker_path::kClipWin},
      {&Cs_ComPareUI::Audio_Lose, poker_path::kClipLose},
      {&Cs_ComPareUI::AddCoin, poker_path::kClipAddCoin},
      {&Cs_ComPareUI::OutCard, poker_path::kClipOutCard},
  };
  for (const auto& [field, path] : kClips) ui->*field = clips.Load(path);
}

}  // namespace

GameObject* BuildCompareUI(Scene& scene, bool english) {
  const Resources& resources = scene.GetResources();
  Image* panel = MakeImage(scene, nullptr, "CompareUI",
                           {{kCompareDesign.x / 2, kCompareDesign.y / 2}, kCompareDesign},
                           resources.sprites.Load(kComparePanelSprite));
  GameObject* root = &panel->Object();
  // The poker screen's buttons under the panel are out of reach while the game is open;
  // the poker screen's dialog is drawn above it.
  root->SetModal(true);
  // Over the whole poker screen, its rows spread over a phone's taller view as a screen's do.
  root->SetPortraitSpread(true);
  auto* ui = root->AddComponent<Cs_ComPareUI>();
  ui->Sprite_Btn = resources.sprites.LoadSheet(kCompareButtonsSheet);
  ui->Sprite_Btn.resize(kCompareButtonPictures);  // a short sheet leaves the rest blank
  SetClips(resources.clips, ui);
  BuildLabels(scene, root, ui, english);
  BuildCards(scene, root, ui, english);
  BuildCompareOddsPanel(scene, root);
  BuildMarks(scene, root, ui, english);
  BuildButtons(scene, root, ui, english);
  BuildLostBanner(scene, root, ui, english);
  return root;
}

}  // namespace pa
