/*
 * Fills two columns of labels with each bet's chance and return. BuildCompareOddsPanel makes the
 * labels empty and stores them in the component; OnFirstEnabled asks for the figures and either
 * writes them or hides the holder. ShowInLanguage asks again and rewrites the text while the panel
 * is active. Names, figures and labels share one order: entry k is bet k + 1.
 */
#include "poker/compare_odds_panel.h"

#include <string>

#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/bilingual_text.h"
#include "shell/gamble_figures.h"
#include "shell/gs_data.h"
#include "shell/odds_figures.h"
#include "shell/player_settings.h"

namespace pa {
namespace {

// Bets 1..8 as their buttons show them.
constexpr BilingualText kBetNames[] = {
    {"♠ x4", "♠ x4"},    {"♥ x4", "♥ x4"},      {"♦ x4", "♦ x4"},   {"♣ x4", "♣ x4"},
    {"大 x3", "BIG x3"}, {"小 x3", "SMALL x3"}, {"♥♦ x2", "♥♦ x2"}, {"♠♣ x2", "♠♣ x2"}};
constexpr BilingualText kHead{"每關 猜中機率 回報", "each level: chance, return"};

// Either side of the compare card, from the centre of the 640 x 960 design space.
constexpr std::array<float, 2> kColumnX = {-196, 196};
// Half the width is 114, so the right column spans 196 - 114 = 82 to 310, inside the design
// space's edge at 320; a wider line would soon cross it.
constexpr Vec2 kLineSize{228, 28};
constexpr float kHeadY = 105;
constexpr float kFirstLineY = 72;
constexpr float kLineStep = 30;
constexpr int kHeadFont = 15;
constexpr int kLineFont = 17;
constexpr Color kHeadColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr int kChanceDecimals = 1;
constexpr int kCompareReturnDecimals = 3;

}  // namespace

void CompareOddsPanel::OnFirstEnabled() {
  const std::vector<DoubleUpBetFigures> bets = AskDoubleUpFigures();
  // ShowFigures indexes the labels and names by the figures' positions, so a count other than
  // eight hides the panel.
  const bool shown = PlayerSettings::Load().trainer && bets.size() == Txt_Bets.size();
  Object().SetActive(shown);
  if (shown) ShowFigures(bets);
}

void CompareOddsPanel::ShowInLanguage() {
  // A panel hidden when first enabled stays hidden: the trainer setting is not read again here.
  if (!Object().ActiveSelf()) return;
  const std::vector<DoubleUpBetFigures> bets = AskDoubleUpFigures();
  if (bets.size() == Txt_Bets.size()) ShowFigures(bets);
}

void CompareOddsPanel::ShowFigures(const std::vector<DoubleUpBetFigures>& bets) {
  for (Label* head : Txt_Heads) head->SetText(kHead.Get());
  for (std::size_t k = 0; k < bets.size(); ++k) {
    Txt_Bets[k]->SetText(kBetNames[k].Get() + "  " + PercentText(bets[k].chance, kChanceDecimals) +
                         "  " + DecimalText(bets[k].return_per_level, kCompareReturnDecimals));
  }
}

void BuildCompareOddsPanel(Scene& scene, GameObject* root) {
  GameObject* holder = MakeObject(scene, root, "CompareOdds", {{0, 0}, {}});
  holder->SetPortraitSpread(true);
  auto* panel = holder->AddComponent<CompareOddsPanel>();
  for (std::size_t column = 0; column < kColumnX.size(); ++column) {
    const float x = kColumnX[column];
    panel->Txt_Heads[column] =
        MakeLabel(scene, holder, "Txt_CompareOddsHead", {{x, kHeadY}, kLineSize}, "", kHeadFont);
    panel->Txt_Heads[column]->SetColor(kHeadColor);
    for (std::size_t row = 0; row < 4; ++row) {
      const float y = kFirstLineY - kLineStep * static_cast<float>(row);
      Label* line = MakeLabel(scene, holder, "Txt_CompareOdds", {{x, y}, kLineSize}, "", kLineFont);
      line->SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
      // Left column bets 1 to 4, right column 5 to 8: column 1, row 2 gives index 6, the "♥♦ x2"
      // line.
      panel->Txt_Bets[column * 4 + row] = line;
    }
  }
}

}  // namespace pa
