#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/geometry.h"

namespace pa {

class GameObject;
class Label;

// Celebrates a Little Mary win and states a lost gamble. It only watches the play flow and
// the round's win: the banner counts up to the win (again after each send light and each won
// guess), a win of kBigWinStakes times the stake or more is shown as a big win, and a lost
// big/small guess leaves "lost" on the board until the next run.
class Cs_MaLiWinBanner final : public Component {
 public:
  static constexpr std::int64_t kBigWinStakes = 50;
  static constexpr float kCountUpSeconds = 0.8f;
  static constexpr float kBigWinFlashSeconds = 0.25f;

  std::string_view TypeName() const override { return "Cs_MaLiWinBanner"; }

  // Filled by the template.
  GameObject* WinBanner = nullptr;
  Label* Txt_WinBanner = nullptr;
  int FontSize = 26;
  int BigWinFontSize = 30;
  Vec2 Size{300, 44};
  Vec2 BigWinSize{330, 50};
  GameObject* LostBanner = nullptr;

  void OnFrame() override;

  std::int64_t ShownWin() const { return shown_; }
  bool IsBigWin() const { return big_; }

 private:
  void FollowWin(std::int64_t win);
  void ShowWinBanner();
  void HideWinBanner();
  void ShowLost(bool shown);

  std::int64_t target_ = 0;
  std::int64_t from_ = 0;
  std::int64_t shown_ = 0;
  float counting_ = 0;  // seconds since the target last changed
  float flash_ = 0;
  bool big_ = false;
  bool gambling_ = false;
};

}  // namespace pa
