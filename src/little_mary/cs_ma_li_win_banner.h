#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/geometry.h"

namespace pa {

class Cs_PlayMaLi_UI;
class GameObject;
class Label;

// Celebrates a Little Mary win and states a lost gamble. It only watches the play flow and
// the win display: the banner reads the figure the WIN box shows at that moment (after each
// send light, each won guess, a doubling, and down to nothing while the win is counted in),
// a win of kBigWinStakes times the stake or more is shown as a big win, and a lost big/small
// guess leaves "lost" on the board until the next run. A big win flashes, unless the device
// asks for less motion.
class Cs_MaLiWinBanner final : public Component {
 public:
  static constexpr std::int64_t kBigWinStakes = 50;
  static constexpr float kBigWinFlashSeconds = 0.25f;

  std::string_view TypeName() const override { return "Cs_MaLiWinBanner"; }

  // Filled by the template.
  Cs_PlayMaLi_UI* PlayUI = nullptr;
  GameObject* WinBanner = nullptr;
  Label* Txt_WinBanner = nullptr;
  int FontSize = 26;
  int BigWinFontSize = 30;
  Vec2 Size{300, 44};
  Vec2 BigWinSize{330, 50};
  GameObject* LostBanner = nullptr;

  void OnFirstEnabled() override;
  void OnFrame() override;

  std::int64_t ShownWin() const { return shown_; }
  bool IsBigWin() const { return big_; }

 private:
  void ShowWinBanner(std::int64_t figure);
  void HideWinBanner();
  void ShowLost(bool shown);

  std::int64_t shown_ = 0;
  float flash_ = 0;
  bool big_ = false;
  bool gambling_ = false;
  bool calm_ = false;  // no flashing
};

}  // namespace pa
