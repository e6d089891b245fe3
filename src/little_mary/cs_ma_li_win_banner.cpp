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

namespace flow = mali_flow;

constexpr Color kWinColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kBigWinColors[] = {{1.0f, 0.3f, 0.2f, 1.0f}, {1.0f, 0.95f, 0.3f, 1.0f}};

bool IsOneOf(const std::string& state, std::initializer_list<const char*> states) {
  return std::any_of(states.begin(), states.end(), [&](const char* s) { return state == s; });
}

// While the win is on the board: growing, waiting to be taken, or being counted in.
bool WinOnBoard(const std::string& state) {
  return IsOneOf(state, {flow::kSendMode, flow::kSendMode01, flow::kCompare, flow::kCompareOk1,
                         flow::kAddWinScore});
}

// The guess is drawn at the choice; the WIN box keeps the stake until the lamps settle.
bool Gambling(const std::string& state) {
  return IsOneOf(state, {flow::kCompare1, flow::kCompare2, flow::kCompareOk});
}

}  // namespace

void Cs_MaLiWinBanner::OnFirstEnabled() { calm_ = GameApp().PrefersReducedMotion(); }

void Cs_MaLiWinBanner::OnFrame() {
  const std::string& state = Cs_PlayMaLi_UI::Shared().Play_Pa;
  const std::int64_t figure = PlayUI != nullptr ? PlayUI->WinBoxFigure() : 0;
  if ((WinOnBoard(state) || Gambling(state)) && figure > 0) {
    gambling_ = Gambling(state);
    ShowLost(false);
    // Counting in keeps the look the win had; the figure only goes down then.
    const std::int64_t stake = Cs_PlayMaLi_UI::Shared().TotalBet;
    if (state != flow::kAddWinScore) big_ = stake > 0 && figure >= kBigWinStakes * stake;
    flash_ += GameClock().DeltaTime();
    ShowWinBanner(figure);
    return;
  }
  if (gambling_) ShowLost(MaLiData01::Get().TotalWinScore < 1);
  gambling_ = false;
  if (state == flow::kRunLight) ShowLost(false);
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
  const int phase = calm_ ? 0 : static_cast<int>(flash_ / kBigWinFlashSeconds) % 2;
  Txt_WinBanner->SetColor(big_ ? kBigWinColors[phase] : kWinColor);
  Txt_WinBanner->SetFontSize(big_ ? BigWinFontSize : FontSize);
}

void Cs_MaLiWinBanner::HideWinBanner() {
  if (WinBanner != nullptr) WinBanner->SetActive(false);
  shown_ = 0;
  flash_ = 0;
  big_ = false;
}

void Cs_MaLiWinBanner::ShowLost(bool shown) {
  if (LostBanner != nullptr) LostBanner->SetActive(shown);
}

}  // namespace pa
