/*
 * Builds the history page's object tree in code and registers the builder under the page's
 * template path. The page component is added to the root first, so that each label and button made
 * afterwards can be stored in its fields, which HistoryPage::Show later fills and switches. The
 * four buttons come from one table that pairs a handler, a place and a caption with the field to
 * set.
 */
#include "lobby/history_page_template.h"

#include <string>

#include "lobby/history_page.h"
#include "lobby/history_texts.h"
#include "lobby/lobby_sprites.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/message_dialog_template.h"

namespace pa {
namespace {

// Relative to the root, which stands at the centre of the design space.
constexpr Vec2 kDesign = kPortraitDesign;
constexpr float kTitleY = 375;
constexpr float kMachineY = 322;
constexpr float kRoundY = 290;
// Heights grow upwards, so row 15, the last, stands at 252 - 15 * 25 = -123. More rows or a larger
// step would bring the lines closer to the upper buttons, whose top edge is at -210 + 28 = -182.
constexpr float kFirstLineY = 252;
constexpr float kLineStep = 25;
constexpr Vec2 kLineSize{440, 24};
constexpr float kNewerOlderY = -210;
constexpr float kMachineCloseY = -330;
// Buttons 180 wide at -110 and 110 leave a gap of 40 between them.
constexpr float kButtonX = 110;
constexpr Vec2 kButtonSize{180, 56};

constexpr int kTitleFont = 34;
constexpr int kMachineFont = 24;
constexpr int kRoundFont = 18;
constexpr int kLineFont = 16;
constexpr int kButtonFont = 24;

using Press = void (HistoryPage::*)();
// The member pointers let one loop wire all the buttons: press is the method to call, field the
// page's pointer to fill. A null field marks a button the page keeps no pointer to, such as Close,
// which Show never switches off.
struct PageButton {
  const char* handler;
  Press press;
  Vec2 at;
  BilingualText caption;
  Button* HistoryPage::*field;
};
const PageButton kButtons[] = {
    {"BTN_HistoryNewer",
     &HistoryPage::BTN_HistoryNewer,
     {-kButtonX, kNewerOlderY},
     history_text::kNewer,
     &HistoryPage::Btn_Newer},
    {"BTN_HistoryOlder",
     &HistoryPage::BTN_HistoryOlder,
     {kButtonX, kNewerOlderY},
     history_text::kOlder,
     &HistoryPage::Btn_Older},
    {"BTN_HistoryMachine",
     &HistoryPage::BTN_HistoryMachine,
     {-kButtonX, kMachineCloseY},
     history_text::kMachine,
     &HistoryPage::Btn_Machine},
    {"BTN_HistoryClose",
     &HistoryPage::BTN_HistoryClose,
     {kButtonX, kMachineCloseY},
     history_text::kClose,
     nullptr},
};

Label* AddLabel(Scene& scene, GameObject* root, const std::string& field, float y, Vec2 size,
                int font) {
  Label* label = MakeLabel(scene, root, field, {{0, y}, size}, "", font);
  label->SetField(field);
  return label;
}

GameObject* BuildHistoryPage(Scene& scene) {
  GameObject* root =
      MakeObject(scene, nullptr, "History", {{kDesign.x / 2, kDesign.y / 2}, kDesign});
  auto* page = root->AddComponent<HistoryPage>();
  MakeImage(scene, root, "Background", {{0, 0}, kDesign},
            scene.GetResources().sprites.Load(lobby_sprite::kBackgroundSheet));
  MakeLabel(scene, root, "Title", {{0, kTitleY}, {440, 50}}, history_text::kTitle.Get(),
            kTitleFont);
  page->Txt_HistoryMachine =
      AddLabel(scene, root, "Txt_HistoryMachine", kMachineY, {440, 30}, kMachineFont);
  page->Txt_HistoryRound =
      AddLabel(scene, root, "Txt_HistoryRound", kRoundY, {440, 26}, kRoundFont);
  // The labels are appended from the top down, because Show uses a label's place in the vector as
  // its line number within the view.
  for (std::size_t row = 0; row < HistoryPage::kLineRows; ++row) {
    const float y = kFirstLineY - kLineStep * static_cast<float>(row);
    Label* line = MakeLabel(scene, root, "Txt_HistoryLine", {{0, y}, kLineSize}, "", kLineFont);
    line->SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
    line->SetGroupsDigits(true);
    line->SetField("Txt_HistoryLine", static_cast<int>(row));
    page->Txt_HistoryLine.push_back(line);
  }
  const Sprite sprite =
      scene.GetResources().sprites.Load(lobby_sprite::kButtonSheet, lobby_sprite::kLinkSprite);
  for (const PageButton& entry : kButtons) {
    Button* button = MakeButton(scene, root, entry.handler, {entry.at, kButtonSize}, sprite,
                                entry.caption.Get(), kButtonFont);
    // The method pointer is copied into the handler, while page is held as a plain pointer to the
    // component on the same root as the button.
    button->Bind(entry.handler, [page, press = entry.press] { (page->*press)(); });
    if (entry.field != nullptr) page->*entry.field = button;
  }
  return root;
}

}  // namespace

// Has to run before the page is instantiated by its path.
void RegisterHistoryResources(Resources& resources) {
  resources.templates.AddScreen(std::string(HistoryPage::kTemplatePath), BuildHistoryPage);
}

}  // namespace pa
