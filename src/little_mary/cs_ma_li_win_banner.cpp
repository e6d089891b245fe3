/*
 * Watches the shared play flow and the WIN box figure each frame and turns them into a win banner,
 * a big-win banner or a lost notice. It changes nothing in the round. gambling_ carries over from
 * earlier frames that a guess was running, so that the frame where the win leaves the board can
 * tell a lost guess from a win that was taken.
 */
#include "little_mary/cs_ma_li_win_banner.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_texts.h"
#include "platform/app_services.h"
#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/services.h"

namespace pa {
namespace {

constexpr Color kWinColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kBigWinColors[] = {{1.0f, 0.3f, 0.2f, 1.0f}, {1.0f, 0.95f, 0.3f, 1.0f}};

bool IsOneOf(MaLiFlow state, std::initializer_list<MaLiFlow> states) {
  return std::find(states.begin(), states.end(), state) != states.end();
}

// While the win is on the board: growing, waiting to be taken, or being counted in.
bool WinOnBoard(MaLiFlow state) {
  return IsOneOf(state, {MaLiFlow::kSendMode, MaLiFlow::kSendMode01, MaLiFlow::kCompare,
                         MaLiFlow::kCompareOk1, MaLiFlow::kAddWinScore});
}

// The guess is drawn at the choice; the WIN box keeps the stake until the lamps settle.
bool Gambling(MaLiFlow state) {
  return IsOneOf(state, {MaLiFlow::kCompare1, MaLiFlow::kCompare2, MaLiFlow::kCompareOk});
}

}  // namespace

// Read once here, so a later change of the device setting does not reach this banner.
void Cs_MaLiWinBanner::OnFirstEnabled() { calm_ = GameApp().PrefersReducedMotion(); }

void Cs_MaLiWinBanner::OnFrame() {
  const MaLiFlow state = Cs_PlayMaLi_UI::Shared().Play_Pa;
  // Without a PlayUI the figure is 0, which hides the banner.
  const std::int64_t figure = PlayUI != nullptr ? PlayUI->WinBoxFigure() : 0;
  if ((WinOnBoard(state) || Gambling(state)) && figure > 0) {
    gambling_ = Gambling(state);
    ShowLost(false);
    // Counting in keeps the look the win had; the figure only goes down then.
    const std::int64_t stake = Cs_PlayMaLi_UI::Shared().TotalBet;
    // With a stake of 10 a figure of 500 is the first big win. A stake of 0 never makes one.
    if (state != MaLiFlow::kAddWinScore) big_ = stake > 0 && figure >= kBigWinStakes * stake;
    flash_ += GameClock().DeltaTime();
    ShowWinBanner(figure);
    return;
  }
  // Reached with gambling_ set when a guess ends with no figure on the board; less than 1 left in
  // the round means it was lost.
  if (gambling_) ShowLost(MaLiData01::Get().round.TotalWinScore < 1);
  gambling_ = false;
  // The notice stays up between rounds until the lamps run again.
  if (state == MaLiFlow::kRunLight) ShowLost(false);
  HideWinBanner();
}

void Cs_MaLiWinBanner::ShowWinBanner(std::int64_t figure) {
  shown_ = figure;
  if (WinBanner != nullptr) {
    WinBanner->SetActive(true);
    WinBanner->SetSize(big_ ? BigWinSize : Size);
  }
  const MaLiText& title = big_ ? mali_text::kBigWinBanner : mali_text::kWinBanner;
  if (Txt_WinBanner == nullptr) return;
  Txt_WinBanner->SetText(title.Get() + std::to_string(shown_));
  // Switches colour every 0.25 s: at 0.6 s the quotient is 2 and the first colour shows. Reduced
  // motion holds that first colour.
  const int phase = calm_ ? 0 : static_cast<int>(flash_ / kBigWinFlashSeconds) % 2;
  Txt_WinBanner->SetColor(big_ ? kBigWinColors[phase] : kWinColor);
  Txt_WinBanner->SetFontSize(big_ ? BigWinFontSize : FontSize);
}

void Cs_MaLiWinBanner::HideWinBanner() {
  if (WinBanner != nullptr) WinBanner->SetActive(false);
  shown_ = 0;
  // The next win starts its flashing from the first colour.
  flash_ = 0;
  big_ = false;
}

void Cs_MaLiWinBanner::ShowLost(bool shown) {
  if (LostBanner != nullptr) LostBanner->SetActive(shown);
}

}  // namespace pa
