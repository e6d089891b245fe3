/*
 * Shows the round's win as a rising number and reports a lost gamble, by polling Play_Pa and
 * TotalWinScore each frame. OnFrame has three cases: during a guess the banner is held still, with
 * a win on the board FollowWin counts towards it, and otherwise the banner is hidden and its
 * counters cleared. gambling_ carries the guess over to the frame in which its outcome can be
 * read.
 */
#include "little_mary/cs_ma_li_win_banner.h"

#include <algorithm>
#include <string>

#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_flow.h"
#include "little_mary/ma_li_texts.h"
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

// While the win is on the board and can still grow or be taken.
bool WinOnBoard(const std::string& state) {
  return IsOneOf(state, {flow::kSendMode, flow::kSendMode01, flow::kCompare, flow::kCompareOk1,
                         flow::kAddWinScore});
}

// The guess is drawn at the choice, so the banner keeps the stake until the lamps settle.
bool Gambling(const std::string& state) {
  return IsOneOf(state, {flow::kCompare1, flow::kCompare2, flow::kCompareOk});
}

}  // namespace

void Cs_MaLiWinBanner::OnFrame() {
  const std::string& state = Cs_PlayMaLi_UI::Play_Pa;
  if (Gambling(state)) {
    // A guess taken mid count-up plays for the whole win, so the banner shows all of it.
    gambling_ = true;
    if (shown_ != target_) {
      shown_ = target_;
      ShowWinBanner();
    }
    return;
  }
  if (WinOnBoard(state) && MaLiData01::TotalWinScore > 0) {
    gambling_ = false;
    ShowLost(false);
    FollowWin(MaLiData01::TotalWinScore);
    return;
  }
  // Runs once, in the first frame after a guess with no win to follow. A loss then stays up until
  // a new run or a new win clears it.
  if (gambling_) ShowLost(MaLiData01::TotalWinScore < 1);
  gambling_ = false;
  if (state == flow::kRunLight) ShowLost(false);
  HideWinBanner();
}

void Cs_MaLiWinBanner::FollowWin(std::int64_t win) {
  const float delta = GameClock().DeltaTime();
  // A new target counts on from the number on show, not from zero. If 60 is showing when the win
  // becomes 200, then 0.4 s later part is 0.5 and the banner reads 60 + 70 = 130.
  if (win != target_) {
    from_ = shown_;
    target_ = win;
    counting_ = 0;
  } else {
    counting_ += delta;
  }
  const float part = std::min(1.0f, counting_ / kCountUpSeconds);
  shown_ = part >= 1.0f ? target_
                        : from_ + static_cast<std::int64_t>(static_cast<double>(target_ - from_) *
                                                            static_cast<double>(part));
  const std::int64_t stake = Cs_PlayMaLi_UI::TotalBet;
  // Judged by the target, so a big win looks big from its first frame: with a stake of 20, from
  // 1000 up. Without the stake test, a stake of 0 would make every win big.
  big_ = stake > 0 && target_ >= kBigWinStakes * stake;
  flash_ += delta;
  ShowWinBanner();
}

void Cs_MaLiWinBanner::ShowWinBanner() {
  if (WinBanner != nullptr) {
    WinBanner->SetActive(true);
    WinBanner->SetSize(big_ ? BigWinSize : Size);
  }
  const MaLiText& title = big_ ? mali_text::kBigWinBanner : mali_text::kWinBanner;
  if (Txt_WinBanner == nullptr) return;
  Txt_WinBanner->SetText(title.Get() + std::to_string(shown_));
  // The colour changes every 0.25 s: at 0.3 s the phase is 1, at 0.6 s it is 0 again.
  const int phase = static_cast<int>(flash_ / kBigWinFlashSeconds) % 2;
  Txt_WinBanner->SetColor(big_ ? kBigWinColors[phase] : kWinColor);
  Txt_WinBanner->SetFontSize(big_ ? BigWinFontSize : FontSize);
}

void Cs_MaLiWinBanner::HideWinBanner() {
  if (WinBanner != nullptr) WinBanner->SetActive(false);
  // Cleared so that the next win counts up from zero.
  target_ = from_ = shown_ = 0;
  counting_ = flash_ = 0;
  big_ = false;
}

void Cs_MaLiWinBanner::ShowLost(bool shown) {
  if (LostBanner != nullptr) LostBanner->SetActive(shown);
}

}  // namespace pa
