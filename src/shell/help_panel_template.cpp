/*
 * Builds the help panel's objects once, hidden, and hands the Cs_HelpPanel component pointers to
 * the labels and buttons it works with. BuildHelpPanel makes the shade, the box on it, then the
 * title, cells and buttons inside the box. Title and cells start blank, because make_pages is only
 * stored here, not called. Lengths and fonts are written for a 480-wide design and multiplied by
 * one scale taken from the real width. The settings page comes last, under the same parent as the
 * shade.
 */
#include "shell/help_panel_template.h"

#include <cmath>
#include <string>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/cs_help_panel.h"
#include "shell/cs_settings_page.h"
#include "shell/help_texts.h"
#include "shell/overlay_layout.h"
#include "shell/settings_page_template.h"
#include "shell/shows_language.h"

namespace pa {
namespace {

constexpr float kReferenceWidth = 480;
constexpr Vec2 kBoxPart{0.94f, 0.86f};  // of the design size
constexpr float kTextPart = 0.9f;       // of the box's width
constexpr Color kShade{0, 0, 0, 0.7f};
constexpr Color kTitleColor{1.0f, 0.85f, 0.3f, 1.0f};
// At the reference width.
constexpr int kTitleFont = 26;
constexpr int kCellFont = 15;
constexpr int kButtonFont = 22;
constexpr float kRowPitch = 26;
constexpr float kTitleGap = 44;  // from the box's top to the title's centre
constexpr Vec2 kButtonSize{110, 48};
constexpr float kButtonGap = 40;  // from the box's bottom to the buttons' centre
// The settings button, left of the page number: its centre a part of the box's width from
// the box's centre.
constexpr float kSettingsColumn = 0.34f;
constexpr float kSettingsHeight = 40;
constexpr int kSettingsFont = 18;

// Rounds to the nearest whole size, halves away from zero: a 720-wide design has scale 1.5, so a
// font of 15 becomes 22.5 and then 23.
int Scaled(int size, float scale) { return static_cast<int>(std::lround(size * scale)); }

// What the helpers need to place children from the box's centre. The size is final and must not be
// scaled again; scale is for the constants given at the reference width.
struct Box {
  GameObject* object;
  Vec2 size;
  float scale;
};

// x is a part of the box's width from its centre: 0.34 in a box 451.2 wide is about 153.4 to the
// right. The click calls the panel through a plain pointer, so the panel has to live as long as
// the button.
Button* AddPanelButton(Scene& scene, const Box& box, Cs_HelpPanel* panel, const char* handler,
                       float x, const std::string& caption, void (Cs_HelpPanel::*action)()) {
  const Rect rect{{box.size.x * x, -box.size.y / 2 + kButtonGap * box.scale},
                  {kButtonSize.x * box.scale, kButtonSize.y * box.scale}};
  Button* button =
      MakeButton(scene, box.object, handler, rect,
                 scene.GetResources().sprites.Load(overlay::kButtonSheet, overlay::kOkSprite),
                 caption, Scaled(kButtonFont, box.scale));
  button->Bind(handler, [panel, action] { (panel->*action)(); });
  return button;
}

// Reads panel->TextWidth, so that must be set before the call.
void BuildRows(Scene& scene, const Box& box, Cs_HelpPanel* panel) {
  // Row 0 lies two title gaps below the box's top and later rows go down from it. In a 480 by 800
  // design the box is 688 high, so row 0 is centred at 344 - 88 = 256 and row 1 at 230.
  const float top = box.size.y / 2 - 2 * kTitleGap * box.scale;
  const float pitch = kRowPitch * box.scale;
  for (int row = 0; row < Cs_HelpPanel::kRows; ++row) {
    const float y = top - pitch * static_cast<float>(row);
    for (int column = 0; column < Cs_HelpPanel::kColumns; ++column) {
      // The cells of a row all get the same centred rectangle of full text width, so they overlap
      // as built; the column stops are not applied here.
      Label* cell = MakeLabel(scene, box.object, "HelpCell", {{0, y}, {panel->TextWidth, pitch}},
                              "", Scaled(kCellFont, box.scale));
      cell->SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
      // Numbers the cells row by row: with three columns, row 2 column 1 is 7.
      cell->SetField("Txt_HelpCell", row * Cs_HelpPanel::kColumns + column);
      cell->SetGroupsDigits(true);  // pays and bonuses read as the screens' figures do
      cell->Object().SetActive(false);
      panel->Txt_HelpCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = cell;
    }
  }
}

}  // namespace

Cs_HelpPanel* BuildHelpPanel(Scene& scene, GameObject* parent, Vec2 design_size,
                             std::function<HelpPages()> make_pages, Button* help_button) {
  Image* shade = MakeImage(scene, parent, "HelpPanel", {{0, 0}, design_size});
  shade->SetColor(kShade);
  // The shade's object is the root of the whole panel, so switching it on or off shows or hides
  // everything in it.
  GameObject* root = &shade->Object();
  root->SetModal(true);
  auto* panel = root->AddComponent<Cs_HelpPanel>();
  panel->MakePages = std::move(make_pages);

  const Vec2 box_size{design_size.x * kBoxPart.x, design_size.y * kBoxPart.y};
  Image* box_image = MakeImage(scene, root, "Box", {{0, 0}, box_size},
                               scene.GetResources().sprites.Load(overlay::kBoxSheet));
  // The scale follows the width alone: a taller design gives a taller box, but not larger text or
  // wider row spacing.
  const Box box{&box_image->Object(), box_size, design_size.x / kReferenceWidth};
  panel->TextWidth = box_size.x * kTextPart;

  panel->Txt_HelpTitle =
      MakeLabel(scene, box.object, "Txt_HelpTitle",
                {{0, box_size.y / 2 - kTitleGap * box.scale}, {panel->TextWidth, 40 * box.scale}},
                "", Scaled(kTitleFont, box.scale));
  panel->Txt_HelpTitle->SetField("Txt_HelpTitle");
  panel->Txt_HelpTitle->SetColor(kTitleColor);
  BuildRows(scene, box, panel);

  panel->Btn_Prev = AddPanelButton(scene, box, panel, "MyBTN_HelpPrev", -0.34f, "<",
                                   &Cs_HelpPanel::MyBTN_HelpPrev);
  panel->Btn_Next = AddPanelButton(scene, box, panel, "MyBTN_HelpNext", 0.34f, ">",
                                   &Cs_HelpPanel::MyBTN_HelpNext);
  // Unlike the arrows, this caption depends on the language and is read just once here, so the
  // panel is given the label, not the button.
  panel->Txt_HelpClose = AddPanelButton(scene, box, panel, "MyBTN_HelpClose", 0.0f,
                                        help_text::kClose.Get(), &Cs_HelpPanel::MyBTN_HelpClose)
                             ->FirstLabel();
  // 90 above the box's bottom at scale 1, which is 50 above the buttons' centre. Half a button
  // (24) and half the settings button (20) leave a gap of 6 between them.
  const float page_row = -box_size.y / 2 + (2 * kButtonGap + 10) * box.scale;
  panel->Txt_HelpPage = MakeLabel(scene, box.object, "Txt_HelpPage",
                                  {{0, page_row}, {120 * box.scale, 24 * box.scale}}, "",
                                  Scaled(kCellFont, box.scale));
  panel->Txt_HelpPage->SetField("Txt_HelpPage");
  Button* settings = AddSettingsButton(
      scene, box.object,
      {{-box_size.x * kSettingsColumn, page_row},
       {kButtonSize.x * box.scale, kSettingsHeight * box.scale}},
      scene.GetResources().sprites.Load(overlay::kButtonSheet, overlay::kGoSprite),
      Scaled(kSettingsFont, box.scale));
  panel->Txt_HelpSettings = settings->FirstLabel();
  root->SetActive(false);
  // Without a help button the panel is still built, but nothing here opens it and Txt_HelpButton
  // is not set.
  if (help_button != nullptr) {
    help_button->Bind("MyBTN_Help", [panel] { panel->MyBTN_Help(); });
    panel->Txt_HelpButton = help_button->FirstLabel();
  }
  // Over the help, which it leaves open beneath it. A language chosen there reaches the
  // whole screen under the help at once: the help, the screen's texts, its open game.
  Cs_SettingsPage* page = BuildSettingsPage(scene, parent, design_size, settings);
  auto* language = parent->AddComponent<ScreenLanguage>();
  page->OnLanguageChanged = [language] { language->Follow(); };
  return panel;
}

// No action is bound here, since the panel does not exist yet; BuildHelpPanel binds it. The font
// size is used as given, without the panel's scaling.
Button* AddHelpButton(Scene& scene, GameObject* parent, Rect rect, Sprite sprite, int font_size) {
  return MakeButton(scene, parent, "MyBTN_Help", rect, std::move(sprite),
                    help_text::kHelpButton.Get(), font_size);
}

}  // namespace pa
