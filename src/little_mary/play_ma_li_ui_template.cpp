#include "little_mary/play_ma_li_ui_template.h"

#include <string>
#include <vector>

#include "little_mary/cs_auto_bet_fun.h"
#include "little_mary/cs_ma_li_win_banner.h"
#include "little_mary/cs_ma_li_win_choice.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/light_ring_template.h"
#include "little_mary/ma_li_gamble_value.h"
#include "little_mary/ma_li_help.h"
#include "little_mary/ma_li_resources.h"
#include "little_mary/ma_li_texts.h"
#include "little_mary/top_light_template.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/cs_msg_tip.h"
#include "shell/cs_over_show.h"
#include "shell/help_panel_template.h"
#include "shell/kept_in_language.h"
#include "shell/message_dialog_template.h"
#include "shell/round_over_panel_template.h"

namespace pa {
namespace {

using Ui = Cs_PlayMaLi_UI;
using Handler = void (Ui::*)();

// Positions are relative to the root, which stands at the centre of the design space.
constexpr Vec2 kDesign = kPortraitDesign;
// The ring and everything placed through InPanel share this point, so changing it moves the ring
// and its compare display together.
constexpr Vec2 kRingCentre{0, 110};
constexpr Rect kTopLamp{{0, 412}, {160, 24}};

// Titles sit 28 units above their values, and AddInfo uses both rows for one column.
constexpr float kTitleRow = 380;
constexpr float kValueRow = 352;
// Columns 160 apart with boxes 150 wide leave gaps of 10; the outer edges fall at -235 and 235,
// just inside the 480-wide design.
constexpr float kInfoColumns[] = {-160, 0, 160};
constexpr Vec2 kInfoSize{150, 30};

// Relative to the ring's centre: inside its free panel, below its row of multiplier lamps.
constexpr Rect kCompareNumber{{0, 70}, {70, 60}};
constexpr Rect kLightBig{{-90, 70}, {70, 50}};
constexpr Rect kLightSmall{{90, 70}, {70, 50}};
constexpr Rect kBigButton{{-90, 0}, {100, 50}};
constexpr Rect kSmallButton{{90, 0}, {100, 50}};
constexpr Rect kBonusX2Button{{0, -100}, {240, 48}};
// The win show, below the big/small buttons: the banner, then the line naming the choice.
constexpr Rect kWinBanner{{0, -50}, {300, 44}};
constexpr Vec2 kBigWinBannerSize{330, 50};
constexpr Rect kWinChoice{{0, -146}, {320, 22}};
constexpr Rect kGambleValue{{0, -100}, {300, 22}};  // in trainer mode, where no doubling is

constexpr float kStakeRow = -136;
constexpr float kBetRow = -188;
// Eight buttons 56 wide at this pitch leave gaps of 4 and reach from -238 to 238, so there is no
// room for a wider pitch.
constexpr float kBetPitch = 60;
constexpr Vec2 kStakeSize{56, 28};
constexpr Vec2 kBetSize{56, 64};
// Half the height below the centre is -24 - 8 = -32, which is the bottom edge of a button 64 high.
constexpr Rect kBetCaption{{0, -24}, {56, 16}};  // relative to the button

constexpr float kPlayRow = -266;
// The system row reuses the first and last columns, so sound and quit line up with the outer play
// buttons.
constexpr float kPlayColumns[] = {-180, -60, 60, 180};
constexpr Vec2 kPlaySize{112, 54};
constexpr float kSystemRow = -346;
constexpr Vec2 kSystemSize{104, 44};
constexpr Vec2 kSoundSize{52, 52};
constexpr float kHelpColumn = -60;
constexpr MaLiText kNoCaption{"", ""};

constexpr int kTitleFont = 16;
constexpr int kValueFont = 24;
constexpr int kStakeFont = 20;
constexpr int kBetCaptionFont = 12;
// On a phone held upright the bets grow across to their pitch and up into the extra
// height, their symbols' names more, to read there.
constexpr Vec2 kBetGrowth{60.0f / 56, 1.1f};
constexpr Vec2 kBetCaptionGrowth{1, 1.2f};
// A slot as narrow as a phone's eighth: a long name is drawn a little narrower rather than
// smaller.
constexpr float kBetCaptionNarrowest = 0.75f;
constexpr int kButtonFont = 18;
constexpr int kCompareFont = 40;
constexpr int kBannerFont = 26;
constexpr int kBigWinFont = 30;
constexpr int kLostFont = 22;
constexpr int kChoiceFont = 14;
constexpr Vec2 kChoiceGrowth{1, 1.25f};
constexpr float kChoiceNarrowest = 0.9f;
constexpr int kChoicePointFont = 15;

Sprite Load(Scene& scene, std::string_view sheet, int index = 0) {
  return scene.GetResources().sprites.Load(sheet, index);
}

// The handler string serves both as the object's name and as the key for Bind. The lambda keeps
// the raw controller pointer, so the button must not be pressed after the controller is gone; both
// live in the same tree. The caption is read once, at build time.
Button* AddButton(Scene& scene, GameObject* root, Ui* ui, const char* handler, Rect rect,
                  const MaLiText& caption, Handler on_click, const Sprite& sprite) {
  Button* button = MakeButton(scene, root, handler, rect, sprite, caption.Get(), kButtonFont);
  button->Bind(handler, [ui, on_click] { (ui->*on_click)(); });
  return button;
}

// A button of the plain kind with a fixed caption.
Button* AddPlainButton(Scene& scene, GameObject* root, Ui* ui, const char* handler, Rect rect,
                       const MaLiText& caption, Handler on_click) {
  Button* button = AddButton(scene, root, ui, handler, rect, caption, on_click,
                             Load(scene, mali_res::kButtonSheet));
  KeepInLanguage(button->FirstLabel(), caption);
  return button;
}

Label* AddInfo(Scene& scene, GameObject* root, float x, const MaLiText& title, const char* field) {
  MakeImage(scene, root, std::string(field) + "/Frame", {{x, kValueRow}, kInfoSize},
            Load(scene, mali_res::kPanelSheet));
  KeepInLanguage(MakeLabel(scene, root, std::string(field) + "/Title", {{x, kTitleRow}, kInfoSize},
                           title.Get(), kTitleFont),
                 title);
  Label* value = MakeLabel(scene, root, field, {{x, kValueRow}, kInfoSize}, "0", kValueFont);
  value->SetField(field);
  value->SetGroupsDigits(true);
  return value;
}

void BuildInfoRow(Scene& scene, GameObject* root, Ui* ui) {
  ui->Txt_MyCoins = AddInfo(scene, root, kInfoColumns[0], mali_text::kCoinsTitle, "Txt_MyCoins");
  ui->Txt_MyWinScore =
      AddInfo(scene, root, kInfoColumns[1], mali_text::kWinTitle, "Txt_MyWinScore");
  ui->Txt_TotalBet =
      AddInfo(scene, root, kInfoColumns[2], mali_text::kTotalBetTitle, "Txt_TotalBet");
}

// The index is the bet slot, so the order matters: entry 3 must be the handler of slot 3, because
// the loop below derives the button's name, caption and picture from the same number.
constexpr Handler kBetHandlers[Ui::kBetSlots] = {
    &Ui::MyBTN_Bet_0, &Ui::MyBTN_Bet_1, &Ui::MyBTN_Bet_2, &Ui::MyBTN_Bet_3,
    &Ui::MyBTN_Bet_4, &Ui::MyBTN_Bet_5, &Ui::MyBTN_Bet_6, &Ui::MyBTN_Bet_7,
};

void BuildBetPanel(Scene& scene, GameObject* root, Ui* ui) {
  std::vector<Label*> names;
  for (int slot = 0; slot < Ui::kBetSlots; ++slot) {
    const float x = (static_cast<float>(slot) - 3.5f) * kBetPitch;
    const std::string handler = "MyBTN_Bet_" + std::to_string(slot);
    Label* stake = MakeLabel(scene, root, "Txt_Bet (" + std::to_string(slot) + ")",
                             {{x, kStakeRow}, kStakeSize}, "0", kStakeFont);
    stake->SetField("Txt_Bet", slot);
    ui->Txt_Bet[static_cast<std::size_t>(slot)] = stake;
    Button* bet = AddButton(scene, root, ui, handler.c_str(), {{x, kBetRow}, kBetSize},
                            mali_text::kSymbolNames[static_cast<std::size_t>(slot)],
                            kBetHandlers[slot], Load(scene, mali_res::kBetButtonSheet, slot));
    KeepInLanguage(bet->FirstLabel(), mali_text::kSymbolNames[static_cast<std::size_t>(slot)]);
    // The symbol's picture fills the button; its name goes along the bottom edge.
    GameObject& caption = bet->FirstLabel()->Object();
    caption.SetLocalPosition(kBetCaption.center);
    caption.SetSize(kBetCaption.size);
    bet->FirstLabel()->SetFontSize(kBetCaptionFont);
    bet->Object().SetPortraitGrowth(kBetGrowth);
    caption.SetPortraitGrowth(kBetCaptionGrowth);
    bet->FirstLabel()->SetNarrowestShare(kBetCaptionNarrowest);
    names.push_back(bet->FirstLabel());
    auto* hold = bet->Object().AddComponent<Cs_AutoBet_Fun>();
    hold->BTN_Inx = slot;
    hold->Cs_PlayUI = ui;
  }
  // One size for the row: a name smaller than its neighbours looks broken.
  Label::ShareOneSize(names);
}

// Returns the help button, which the help panel binds.
Button* BuildPlayButtons(Scene& scene, GameObject* root, Ui* ui, Cs_MaLiWinChoice* choice) {
  const auto at = [](int column) { return Rect{{kPlayColumns[column], kPlayRow}, kPlaySize}; };
  // Its caption says what a press does: the stake it puts on the board, or clearing it.
  ui->MyBtn_BetAll = AddButton(scene, root, ui, "MyBTN_BetAll", at(0), mali_text::kBetAll,
                               &Ui::MyBTN_BetAll, Load(scene, mali_res::kButtonSheet));
  KeepStartInLanguage(ui->MyBtn_BetAll->FirstLabel(),
                      {mali_text::kBetAllClears, mali_text::kBetAll});
  ui->MyBtn_BetAll->FirstLabel()->SetGroupsDigits(true);
  // Both auto-play buttons flip the mode; the one on show offers the other mode.
  ui->MyBtn_Auto = AddPlainButton(scene, root, ui, "MyBTN_AutoPlay", at(1), mali_text::kAuto,
                                  &Ui::MyBTN_AutoPlay);
  ui->MyBtn_AutoIng = AddPlainButton(scene, root, ui, "MyBTN_AutoPlay", at(1), mali_text::kAutoOn,
                                     &Ui::MyBTN_AutoPlay);
  AddPlainButton(scene, root, ui, "MyBTN_WinScore", at(2), mali_text::kTakeWin,
                 &Ui::MyBTN_WinScore);
  // START also tells the win's choice line that the player pressed it.
  Button* start =
      AddPlainButton(scene, root, ui, "MyBTN_Start", at(3), mali_text::kStart, &Ui::MyBTN_Start);
  start->Bind("MyBTN_Start", [ui, choice] {
    ui->MyBTN_Start();
    choice->StartPressed();
  });

  ui->Spt_Sound = scene.GetResources().sprites.LoadSheet(mali_res::kSoundSheet);
  // The sound switch is its picture alone: a loudspeaker, struck through when off.
  ui->MyBtn_SetSound =
      AddButton(scene, root, ui, "MyBTN_SetSound", {{kPlayColumns[0], kSystemRow}, kSoundSize},
                kNoCaption, &Ui::MyBTN_SetSound, Load(scene, mali_res::kSoundSheet));
  AddPlainButton(scene, root, ui, "MyBTN_QuitGame", {{kPlayColumns[3], kSystemRow}, kSystemSize},
                 mali_text::kQuit, &Ui::MyBTN_QuitGame);
  return AddHelpButton(scene, root, {{kHelpColumn, kSystemRow}, kSystemSize},
                       Load(scene, mali_res::kButtonSheet), kButtonFont);
}

// The compare display sits in the ring's free panel, whose centre is the ring's centre.
Rect InPanel(Rect rect) { return {rect.center + kRingCentre, rect.size}; }
// What lies in the ring's panel moves with the ring on a taller view.
template <class T>
T* KeepInRing(T* part) {
  part->Object().SetPortraitAnchor(kRingCentre.y);
  return part;
}

GameObject* BuildBanner(Scene& scene, GameObject* root, const char* name, Color color,
                        const MaLiText& text, int font_size, Label** label) {
  Image* banner =
      MakeImage(scene, root, name, InPanel(kWinBanner), Load(scene, mali_res::kPanelSheet));
  Label* line = MakeLabel(scene, &banner->Object(), std::string(name) + "/Text",
                          {{0, 0}, kWinBanner.size}, text.Get(), font_size);
  line->SetField(std::string("Txt_") + name);
  line->SetColor(color);
  line->SetGroupsDigits(true);
  // A banner the screen does not write to keeps its fixed text.
  if (label != nullptr) {
    *label = line;
  } else {
    KeepInLanguage(line, text);
  }
  banner->Object().SetActive(false);
  return &banner->Object();
}

void BuildWinShow(Scene& scene, GameObject* root, Ui* ui, Cs_MaLiWinChoice*& choice) {
  GameObject* show = MakeObject(scene, root, "WinShow", {{0, 0}, {}});
  show->SetPortraitAnchor(kRingCentre.y);  // its lines lie in the ring's panel
  auto* banner = show->AddComponent<Cs_MaLiWinBanner>();
  banner->PlayUI = ui;
  banner->WinBanner = BuildBanner(scene, show, "WinBanner", {1, 0.85f, 0.3f, 1},
                                  mali_text::kWinBanner, kBannerFont, &banner->Txt_WinBanner);
  banner->FontSize = kBannerFont;
  banner->BigWinFontSize = kBigWinFont;
  banner->Size = kWinBanner.size;
  banner->BigWinSize = kBigWinBannerSize;
  banner->LostBanner = BuildBanner(scene, show, "GambleLost", {1, 0.35f, 0.3f, 1},
                                   mali_text::kGambleLost, kLostFont, nullptr);
  choice = show->AddComponent<Cs_MaLiWinChoice>();
  choice->PlayUI = ui;
  choice->FontSize = kChoiceFont;
  choice->PointFontSize = kChoicePointFont;
  choice->Txt_WinChoice =
      KeepInLanguage(MakeLabel(scene, show, "Txt_WinChoice", InPanel(kWinChoice),
                               mali_text::kWinChoice.Get(), kChoiceFont),
                     mali_text::kWinChoice);
  choice->Txt_WinChoice->SetField("Txt_WinChoice");
  choice->Txt_WinChoice->Object().SetPortraitGrowth(kChoiceGrowth);
  choice->Txt_WinChoice->SetNarrowestShare(kChoiceNarrowest);
  choice->Txt_WinChoice->Object().SetActive(false);
  BuildMaLiGambleValue(scene, show, ui, InPanel(kGambleValue), kChoiceFont);
}

void BuildCompare(Scene& scene, GameObject* root, Ui* ui) {
  ui->Light_Big = KeepInRing(MakeImage(scene, root, "Light_Big", InPanel(kLightBig),
                                       Load(scene, mali_res::kCompareLampSheet, 0)));
  ui->Light_Small = KeepInRing(MakeImage(scene, root, "Light_Small", InPanel(kLightSmall),
                                         Load(scene, mali_res::kCompareLampSheet, 1)));
  ui->Text_BigSmall = KeepInRing(
      MakeLabel(scene, root, "Text_BigSmall", InPanel(kCompareNumber), "", kCompareFont));
  ui->Text_BigSmall->SetField("Text_BigSmall");
  KeepInRing(AddPlainButton(scene, root, ui, "MyBTN_Big", InPanel(kBigButton), mali_text::kBig,
                            &Ui::MyBTN_Big));
  KeepInRing(AddPlainButton(scene, root, ui, "MyBTN_Small", InPanel(kSmallButton),
                            mali_text::kSmall, &Ui::MyBTN_Small));
  ui->BTN_BonusX2 =
      KeepInRing(AddPlainButton(scene, root, ui, "Fun_BTN_BonusX2", InPanel(kBonusX2Button),
                                mali_text::kBonusX2, &Ui::Fun_BTN_BonusX2));
  ui->BTN_BonusX2->Object().SetActive(false);
}

// A modal shade with a line of text: nothing under it can be pressed while it shows.
GameObject* BuildWaitOverlay(Scene& scene, GameObject* root, const char* name,
                             const MaLiText& text) {
  Image* shade =
      MakeImage(scene, root, name, {{0, 0}, kDesign}, Load(scene, mali_res::kOverlaySheet));
  shade->SetColor({0, 0, 0, 0.6f});
  GameObject* overlay = &shade->Object();
  overlay->SetModal(true);
  KeepInLanguage(MakeLabel(scene, overlay, std::string(name) + "/Text", {{0, 0}, {kDesign.x, 60}},
                           text.Get(), kValueFont),
                 text);
  overlay->SetActive(false);
  return overlay;
}

// Takes the help button from BuildPlayButtons, since the panel it opens is built here.
void BuildOverlays(Scene& scene, GameObject* root, Ui* ui, Button* help) {
  BuildHelpPanel(scene, root, kDesign, MaLiHelpPages, help);
  ui->WaitUI = BuildWaitOverlay(scene, root, "WaitUI", mali_text::kWaiting);
  ui->LoadWaitUI = BuildWaitOverlay(scene, root, "LoadWaitUI", mali_text::kLoading);
  ui->GameOverUI = &BuildRoundOverPanel(scene, root, kDesign)->Object();
  ui->Cs_MsgTip = BuildMessageDialog(scene, root, kDesign);
  // Derived from the line above, so the dialog must be built first; the controller keeps both the
  // component and its object.
  ui->MsgTip = &ui->Cs_MsgTip->Object();
}

}  // namespace

GameObject* BuildPlayMaLiUi(Scene& scene) {
  // The root is placed at half the design size, (240, 427) for 480 x 854, so child positions count
  // from the middle of the screen, with y growing upwards.
  GameObject* root =
      MakeObject(scene, nullptr, "PlayMaLi_UI", {{kDesign.x / 2, kDesign.y / 2}, kDesign});
  // Added before any widget because the builders store into this component and their handlers
  // capture its pointer.
  auto* ui = root->AddComponent<Ui>();
  MakeImage(scene, root, "Background", {{0, 0}, kDesign}, Load(scene, mali_res::kBackgroundSheet));
  BuildTopLight(scene, root, kTopLamp);
  BuildInfoRow(scene, root, ui);
  ui->MaLiOpen = BuildLightRing(scene, root, kRingCentre);
  BuildCompare(scene, root, ui);
  // Stays null until BuildWinShow fills it. Building the play buttons first would make START
  // capture a null pointer.
  Cs_MaLiWinChoice* choice = nullptr;
  BuildWinShow(scene, root, ui, choice);
  BuildBetPanel(scene, root, ui);
  Button* help = BuildPlayButtons(scene, root, ui, choice);
  BuildOverlays(scene, root, ui, help);
  return root;
}

}  // namespace pa
