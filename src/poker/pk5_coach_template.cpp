/*
 * Builds the coach's widgets on the poker screen and wires them up. BuildPk5Coach adds a Pk5Coach
 * component to the root and links it and the Play5PK screen to each other; the helpers then create
 * the widgets and store pointers to them in those two objects. The hint and trainer lines start
 * empty, and presses are passed on to the screen or the coach. The card images in PlayerPa must be
 * set before the call, because the marks are placed from them.
 */
#include "poker/pk5_coach_template.h"

#include <string>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "poker/pk5_coach.h"
#include "poker/pk5_coach_texts.h"
#include "poker/play_5pk.h"
#include "poker/poker_paths.h"
#include "shell/kept_in_language.h"
#include "shell/message_dialog_template.h"
#include "shell/overlay_layout.h"

namespace pa {
namespace {

namespace text = pk5_coach_text;

// From the centre of the 640 x 960 design space, beside the screen's own layout.
constexpr Rect kHintButton{{0, 450}, {150, 40}};
constexpr Rect kHintBox{{-80, 312}, {450, 196}};  // over the paytable, beside the money
constexpr float kHintTitleY = 66;                 // in the box
constexpr float kHintFirstY = 24;
constexpr float kHintStep = 40;
constexpr int kHintTitleFont = 18;
constexpr int kHintFont = 24;
constexpr Color kHintTitleColor{1.0f, 0.85f, 0.3f, 1.0f};
// Above each big card, in hand 0's group, where the result badge shows after the draw.
constexpr float kMarkY = 82;
constexpr Vec2 kMarkSize{80, 26};
constexpr Vec2 kTrainerBox{600, 330};
constexpr int kTrainerFont = 22;

Sprite PokerButton(int index) { return {std::string(poker_path::kButton), index}; }

void BuildHintButton(Scene& scene, GameObject* root, Play5PK* ui) {
  ui->Btn_Hint = MakeButton(scene, root, "Fun_Btn_Hint", kHintButton, PokerButton(0),
                            text::kHintButton.Get(), 20);
  KeepInLanguage(ui->Btn_Hint->FirstLabel(), text::kHintButton);
  // The handler keeps the bare pointer, so the screen has to live as long as the button can be
  // pressed.
  ui->Btn_Hint->Bind("Fun_Btn_Hint", [ui] { ui->Fun_Btn_Hint(); });
  // The button starts unusable; code that can offer a hint has to switch it on.
  ui->Btn_Hint->SetUsable(false);
}

void BuildHintBox(Scene& scene, GameObject* root, Pk5Coach* coach) {
  Image* box = MakeImage(scene, root, "HintPanel", kHintBox,
                         scene.GetResources().sprites.Load(overlay::kBoxSheet));
  GameObject* panel = &box->Object();
  coach->HintPanel = panel;
  coach->Txt_HintTitle =
      MakeLabel(scene, panel, "Txt_HintTitle", {{0, kHintTitleY}, {kHintBox.size.x - 20, 26}}, "",
                kHintTitleFont);
  coach->Txt_HintTitle->SetColor(kHintTitleColor);
  for (std::size_t i = 0; i < coach->Txt_HintHolds.size(); ++i) {
    const float y = kHintFirstY - kHintStep * static_cast<float>(i);
    Label* line = MakeLabel(scene, panel, "Txt_HintHold", {{0, y}, {kHintBox.size.x - 50, 34}}, "",
                            kHintFont);
    line->SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
    coach->Txt_HintHolds[i] = line;
  }
}

void BuildBestMarks(Scene& scene, Play5PK* ui, Pk5Coach* coach) {
  for (std::size_t p = 0; p < coach->BestMarks.size(); ++p) {
    const Image* card = ui->PlayerPa[p];
    // A card without an image gets no mark and its BestMarks entry is left untouched, so code that
    // shows marks must not take each entry for set.
    if (card == nullptr) continue;
    // The plate shares the card's parent, which makes the card's local x valid for it too: a card
    // at x = 100 gets its plate at (100, 82).
    Image* plate =
        MakeImage(scene, card->Object().Parent(), "BestMark",
                  {{card->Object().LocalPosition().x, kMarkY}, kMarkSize}, PokerButton(1));
    KeepInLanguage(MakeLabel(scene, &plate->Object(), "Txt_BestMark", {{0, 0}, kMarkSize},
                             text::kBestMark.Get(), 16),
                   text::kBestMark);
    coach->BestMarks[p] = &plate->Object();
    plate->Object().SetActive(false);
  }
}

void BuildTrainerQuestion(Scene& scene, GameObject* root, Pk5Coach* coach) {
  const overlay::Layout box =
      overlay::MakeOverlay(scene, root, "TrainerPanel", kPokerDesign, kTrainerBox);
  coach->TrainerPanel = box.root;
  // One height per trainer line. Txt_Trainer must not hold more than three entries, or the loop
  // reads past this array.
  constexpr float kLineY[] = {0.32f, 0.14f, -0.06f};
  for (std::size_t i = 0; i < coach->Txt_Trainer.size(); ++i) {
    coach->Txt_Trainer[i] = overlay::AddText(scene, box, "", kLineY[i], 0.14f, kTrainerFont, "");
  }
  Button* anyway = overlay::AddButton(scene, box, "Fun_Btn_DrawAnyway", -0.25f, overlay::kGoSprite);
  // AddButton is given no caption, so the text is set here for the current language.
  KeepInLanguage(anyway->FirstLabel(), text::kDrawAnyway)->SetText(text::kDrawAnyway.Get());
  anyway->Bind("Fun_Btn_DrawAnyway", [coach] { coach->DrawAnyway(); });
  Button* change = overlay::AddButton(scene, box, "Fun_Btn_ChangeHold", 0.25f, overlay::kNoSprite);
  KeepInLanguage(change->FirstLabel(), text::kChange)->SetText(text::kChange.Get());
  change->Bind("Fun_Btn_ChangeHold", [coach] { coach->ChangeHold(); });
  box.root->SetActive(false);
}

}  // namespace

void BuildPk5Coach(Scene& scene, GameObject* root, Play5PK* ui) {
  // The component comes first because the box, the marks and the question all write their pointers
  // into it.
  auto* coach = root->AddComponent<Pk5Coach>();
  coach->PlayUI = ui;
  ui->Coach = coach;
  BuildHintButton(scene, root, ui);
  BuildHintBox(scene, root, coach);
  BuildBestMarks(scene, ui, coach);
  BuildTrainerQuestion(scene, root, coach);
}

}  // namespace pa
