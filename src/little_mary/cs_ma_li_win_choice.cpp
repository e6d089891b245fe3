/*
 * Shows the choice line while a win waits for the player's decision, and emphasises it for a while
 * after START. StartPressed fills a countdown, which OnFrame runs down and ShowLine turns into
 * size and blinking.
 */
#include "little_mary/cs_ma_li_win_choice.h"

#include <algorithm>
#include <cmath>

#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/services.h"

namespace pa {
namespace {

constexpr Color kCalm{1, 1, 1, 1};
constexpr Color kPointing{1.0f, 0.9f, 0.2f, 1};
constexpr float kDimAlpha = 0.35f;

// Auto-play takes the win by itself, so the line is not shown then. A missing ui counts as playing
// by hand.
bool ChoiceWaiting(const Cs_PlayMaLi_UI* ui) {
  return Cs_PlayMaLi_UI::Shared().Play_Pa == MaLiFlow::kCompare &&
         MaLiData01::Get().round.TotalWinScore > 0 && (ui == nullptr || !ui->IsAutoPlay);
}

}  // namespace

void Cs_MaLiWinChoice::StartPressed() {
  if (ChoiceWaiting(PlayUI)) pointing_ = kPointSeconds;
}

void Cs_MaLiWinChoice::OnFrame() {
  const bool waiting = ChoiceWaiting(PlayUI);
  // Drops leftover emphasis, so the next waiting win starts with a calm line.
  if (!waiting) pointing_ = 0;
  pointing_ = std::max(0.0f, pointing_ - GameClock().DeltaTime());
  ShowLine(waiting);
}

void Cs_MaLiWinChoice::ShowLine(bool shown) {
  if (Txt_WinChoice == nullptr) return;
  Txt_WinChoice->Object().SetActive(shown);
  if (!shown) return;
  if (!Pointing()) {
    Txt_WinChoice->SetFontSize(FontSize);
    Txt_WinChoice->SetColor(kCalm);
    return;
  }
  // Even intervals of 0.15 s are bright and odd ones dim: 1.4 s left is interval 9, so dim.
  const bool lit = static_cast<int>(std::floor(pointing_ / kBlinkSeconds)) % 2 == 0;
  Txt_WinChoice->SetFontSize(PointFontSize);
  Txt_WinChoice->SetColor(kPointing.WithAlpha(lit ? 1.0f : kDimAlpha));
}

}  // namespace pa
