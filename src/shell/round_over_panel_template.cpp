/*
 * Builds the round-over overlay and hands its changing parts to a Cs_OverShow component on the
 * overlay's root. The component receives pointers to the two totals, the four rows that make them
 * up and the nothing-staked message, so it can fill and switch them later. Fixed texts go through
 * KeepInLanguage along with their Chinese and English pair.
 */
#include "shell/round_over_panel_template.h"

#include <string>

#include "platform/button.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "shell/bilingual_text.h"
#include "shell/cs_over_show.h"
#include "shell/gs_data.h"
#include "shell/kept_in_language.h"
#include "shell/overlay_layout.h"

namespace pa {
namespace {

using PanelText = BilingualText;

constexpr PanelText kTitle{"本次遊戲結算", "Game Summary"};
constexpr PanelText kBetTitle{"總押分", "Total Bet"};
constexpr PanelText kWinTitle{"總贏分", "Total Win"};
constexpr PanelText kNext{"繼續", "Next"};
constexpr PanelText kNothingStaked{"本次沒有押分。", "Nothing was staked on this visit."};

}  // namespace

Cs_OverShow* BuildRoundOverPanel(Scene& scene, GameObject* parent, Vec2 design_size) {
  const overlay::Layout box = overlay::MakeOverlay(scene, parent, "OverShow", design_size);
  auto* panel = box.root->AddComponent<Cs_OverShow>();
  KeepInLanguage(overlay::AddText(scene, box, "", 0.36f, 0.14f, 28, kTitle.Get()), kTitle);
  Label* bet_title = KeepInLanguage(
      overlay::AddText(scene, box, "", 0.20f, 0.10f, 22, kBetTitle.Get()), kBetTitle);
  panel->Txt_Bet = overlay::AddText(scene, box, "Txt_Bet", 0.09f, 0.10f, 26, "0");
  Label* win_title = KeepInLanguage(
      overlay::AddText(scene, box, "", -0.04f, 0.10f, 22, kWinTitle.Get()), kWinTitle);
  panel->Txt_win = overlay::AddText(scene, box, "Txt_win", -0.15f, 0.10f, 26, "0");
  // The captions are listed with their figures, so all four objects can be handled as one group.
  for (Label* row : {bet_title, panel->Txt_Bet, win_title, panel->Txt_win}) {
    panel->TotalRows.push_back(&row->Object());
  }
  panel->Txt_Bet->SetGroupsDigits(true);
  panel->Txt_win->SetGroupsDigits(true);
  panel->Txt_NothingStaked = KeepInLanguage(
      overlay::AddText(scene, box, "Txt_NothingStaked", 0.03f, 0.16f, 24, kNothingStaked.Get()),
      kNothingStaked);
  // Starts inactive, leaving the totals as the content in view when the panel first opens.
  panel->Txt_NothingStaked->Object().SetActive(false);
  Button* next = overlay::AddButton(scene, box, "Fun_Btn_Next", 0.0f, overlay::kOkSprite);
  // AddButton is given no caption here, so the first text is set by hand.
  KeepInLanguage(next->FirstLabel(), kNext)->SetText(kNext.Get());
  // The lambda holds a bare pointer, so panel must live as long as the button can be pressed.
  next->Bind("Fun_Btn_Next", [panel] { panel->Fun_Btn_Next(); });
  box.root->SetActive(false);
  return panel;
}

}  // namespace pa
