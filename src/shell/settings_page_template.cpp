/*
 * Lays out a settings box from the SettingEntries table and wires it to a Cs_SettingsPage. The box
 * is measured from its centre with y upward, and its height follows the number of entries.
 * BuildSettingsPage makes the overlay first, adds the page component to its root, then fills the
 * page's label lists through AddEntry, one line per entry. Names and captions are created empty
 * here; the page gets pointers to the labels. Clicks go back to the page through the bound
 * handlers.
 */
#include "shell/settings_page_template.h"

#include <cmath>
#include <string>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/cs_settings_page.h"
#include "shell/overlay_layout.h"
#include "shell/setting_entries.h"
#include "shell/settings_texts.h"

namespace pa {
namespace {

// At the reference width; the box grows with the number of entries.
constexpr float kSettingsReferenceWidth = 480;
// The Part constants are fractions of a width that is already scaled, so they must not be
// multiplied by the scale again. The bands, the pitch, the heights and the font sizes are for the
// reference width and need it.
constexpr float kBoxWidthPart = 0.9f;  // of the design width
constexpr float kTitleBand = 80;       // above the first entry
constexpr float kSettingsRowPitch = 62;
constexpr float kButtonBand = 96;     // below the last entry
constexpr float kMarginPart = 0.05f;  // of the box's width, at either side
// Two margins of 0.05, the name's 0.4 and the value's 0.48 make 0.98, which leaves 0.02 of the
// box's width between name and button. Widening either by more than that makes them overlap.
constexpr float kNameWidthPart = 0.4f;
constexpr float kValueWidthPart = 0.48f;  // of the box's width
// Must stay below the row pitch: 62 - 48 leaves 14 between the buttons of neighbouring lines.
constexpr float kValueHeight = 48;
constexpr Vec2 kCloseSize{140, 52};
constexpr Color kSettingsTitleColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr int kSettingsTitleFont = 28;
constexpr int kRowFont = 21;

// Rounds to the nearest whole size, halves upward: 21 at a scale of 1.5 is 31.5 and gives 32.
int SettingsScaled(int size, float scale) { return static_cast<int>(std::lround(size * scale)); }

Button* AddBoxButton(Scene& scene, const overlay::Layout& box, const char* handler, Rect rect,
                     int sprite) {
  return MakeButton(scene, box.box, handler, rect,
                    scene.GetResources().sprites.Load(overlay::kButtonSheet, sprite), "",
                    SettingsScaled(kRowFont, box.scale));
}

// y is the middle of the line, already scaled, and index must be below the number of entries. Call
// it in table order, since it appends to the page's lists.
void AddEntry(Scene& scene, const overlay::Layout& box, Cs_SettingsPage* page, std::size_t index,
              float y) {
  const SettingEntry& entry = SettingEntries()[index];
  const float name_width = box.box_size.x * kNameWidthPart;
  // Rects are given as centre and size, hence the half widths. In a box 432 wide the name is 172.8
  // wide and centred at -216 + 21.6 + 86.4 = -108.
  Label* name = MakeLabel(scene, box.box, "SettingName",
                          {{-box.box_size.x / 2 + box.box_size.x * kMarginPart + name_width / 2, y},
                           {name_width, kValueHeight * box.scale}},
                          "", SettingsScaled(kRowFont, box.scale));
  name->SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
  // Names and values are appended together, so position i in both lists belongs to entry i.
  page->Txt_SettingNames.push_back(name);
  const float value_width = box.box_size.x * kValueWidthPart;
  Button* value =
      AddBoxButton(scene, box, entry.handler,
                   {{box.box_size.x / 2 - box.box_size.x * kMarginPart - value_width / 2, y},
                    {value_width, kValueHeight * box.scale}},
                   overlay::kGoSprite);
  value->FirstLabel()->SetField(entry.field);
  page->Txt_SettingValues.push_back(value->FirstLabel());
  // The index is captured by value because the parameter is gone by the time of a click. The page
  // is held as a plain pointer and has to live as long as the button can be pressed.
  value->Bind(entry.handler, [page, index] { page->StepEntry(index); });
}

}  // namespace

Cs_SettingsPage* BuildSettingsPage(Scene& scene, GameObject* parent, Vec2 design_size,
                                   Button* settings_button) {
  const float scale = design_size.x / kSettingsReferenceWidth;
  const auto rows = static_cast<float>(SettingEntries().size());
  // Five entries would give 80 + 5 * 62 + 96 = 486 at scale 1.
  const Vec2 box_size{design_size.x * kBoxWidthPart,
                      (kTitleBand + rows * kSettingsRowPitch + kButtonBand) * scale};
  const overlay::Layout box =
      overlay::MakeOverlay(scene, parent, "SettingsPage", design_size, box_size);
  auto* page = box.root->AddComponent<Cs_SettingsPage>();

  page->Txt_SettingsTitle =
      MakeLabel(scene, box.box, "Txt_SettingsTitle",
                {{0, box_size.y / 2 - kTitleBand / 2 * scale}, {box_size.x * 0.9f, 40 * scale}}, "",
                SettingsScaled(kSettingsTitleFont, scale));
  page->Txt_SettingsTitle->SetField("Txt_SettingsTitle");
  page->Txt_SettingsTitle->SetColor(kSettingsTitleColor);
  // The middle of the first line is half a pitch below the title band. With a height of 486 that
  // is 243 - 111 = 132, and the next line is at 70.
  const float first_row = box_size.y / 2 - (kTitleBand + kSettingsRowPitch / 2) * scale;
  for (std::size_t i = 0; i < SettingEntries().size(); ++i) {
    AddEntry(scene, box, page, i, first_row - static_cast<float>(i) * kSettingsRowPitch * scale);
  }
  Button* close = AddBoxButton(scene, box, "BTN_SettingsClose",
                               {{0, -box_size.y / 2 + kButtonBand / 2 * scale},
                                {kCloseSize.x * scale, kCloseSize.y * scale}},
                               overlay::kOkSprite);
  close->Bind("BTN_SettingsClose", [page] { page->BTN_SettingsClose(); });
  page->Txt_SettingsClose = close->FirstLabel();
  box.root->SetActive(false);
  // Null is allowed: the page is still built and returned, but nothing here opens it.
  if (settings_button != nullptr) {
    settings_button->Bind("BTN_Settings", [page] { page->BTN_Settings(); });
  }
  return page;
}

// The caption is read once, at the call. The click is bound later, by BuildSettingsPage, and
// font_size is used as given, without scaling.
Button* AddSettingsButton(Scene& scene, GameObject* parent, Rect rect, Sprite sprite,
                          int font_size) {
  return MakeButton(scene, parent, "BTN_Settings", rect, std::move(sprite),
                    settings_text::kSettingsButton.Get(), font_size);
}

}  // namespace pa
