/*
 * Keeps one label up to date that sets the worth of gambling a waiting win against taking it.
 * BuildMaLiGambleValue adds the component and a hidden label, OnFirstEnabled reads the trainer
 * setting, and OnFrame then decides on each frame whether the line shows. The win and the streak
 * level come from the shared MaLiData01 round, and the level picks the step whose figures go into
 * the text.
 */
#include "little_mary/ma_li_gamble_value.h"

#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/ui_factory.h"
#include "shell/bilingual_text.h"
#include "shell/gamble_figures.h"
#include "shell/odds_figures.h"
#include "shell/player_settings.h"

namespace pa {
namespace {

constexpr BilingualText kStreak{"連勝 ", "Streak "};
constexpr BilingualText kGambleWorth{"：比大小值 ", ": gamble "};
constexpr BilingualText kTake{"，收分 ", " vs take "};
constexpr BilingualText kRight{"（猜中 ", " ("};
constexpr BilingualText kRightEnd{"）", " right)"};
constexpr Color kValueColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float kNarrowest = 0.75f;

bool WinWaiting(const Cs_PlayMaLi_UI* ui) {
  // The ad's doubling, where it is offered, stands in this line's place.
  const bool doubling_offered =
      ui->BTN_BonusX2 != nullptr && ui->BTN_BonusX2->Object().ActiveInHierarchy();
  return Cs_PlayMaLi_UI::Shared().Play_Pa == MaLiFlow::kCompare &&
         MaLiData01::Get().round.TotalWinScore > 0 && !ui->IsAutoPlay && !doubling_offered;
}

}  // namespace

// The gamble's worth is win times return_per_credit: a win of 200 at 0.95 gives 190, set beside
// the 200 that taking it pays.
std::string MaLiGambleValue::LineFor(std::int64_t win, int level, double return_per_credit,
                                     double win_chance) {
  return kStreak.Get() + std::to_string(level) + kGambleWorth.Get() +
         DecimalText(static_cast<double>(win) * return_per_credit, 2) + kTake.Get() +
         std::to_string(win) + kRight.Get() + PercentText(win_chance, 1) + kRightEnd.Get();
}

void MaLiGambleValue::OnFirstEnabled() { trainer_ = PlayerSettings::Load().trainer; }

void MaLiGambleValue::OnFrame() {
  // Both pointers are filled in by BuildMaLiGambleValue after the component exists; until then a
  // frame does nothing.
  if (Txt_GambleValue == nullptr || PlayUI == nullptr) return;
  const bool shown = trainer_ && WinWaiting(PlayUI);
  Txt_GambleValue->Object().SetActive(shown);
  if (!shown) return;
  const std::vector<GambleStepFigures> steps = AskLittleMaryGambleFigures();
  const int level = MaLiData01::Get().round.Compare_Lv;
  // The level indexes steps, so five steps cover levels 0 to 4. With no step for the level, or no
  // steps at all, the label switched on above is hidden again.
  if (level < 0 || static_cast<std::size_t>(level) >= steps.size()) {
    Txt_GambleValue->Object().SetActive(false);
    return;
  }
  const GambleStepFigures& step = steps[static_cast<std::size_t>(level)];
  const std::string line = LineFor(MaLiData01::Get().round.TotalWinScore, level,
                                   step.return_per_credit, step.win_chance);
  // The text is set only when it differs, so an unchanged line isn't laid on the label every
  // frame.
  if (Txt_GambleValue->Text() != line) Txt_GambleValue->SetText(line);
}

void BuildMaLiGambleValue(Scene& scene, GameObject* holder, Cs_PlayMaLi_UI* ui, Rect rect,
                          int font_size) {
  auto* value = holder->AddComponent<MaLiGambleValue>();
  value->PlayUI = ui;
  value->Txt_GambleValue = MakeLabel(scene, holder, "Txt_GambleValue", rect, "", font_size);
  value->Txt_GambleValue->SetField("Txt_GambleValue");
  value->Txt_GambleValue->SetColor(kValueColor);
  value->Txt_GambleValue->SetNarrowestShare(kNarrowest);
  value->Txt_GambleValue->Object().SetActive(false);
}

}  // namespace pa
