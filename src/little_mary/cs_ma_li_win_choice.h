#pragma once

#include <string_view>

#include "platform/component.h"

namespace pa {

class Cs_PlayMaLi_UI;
class Label;

// The line that tells the player what a win waiting in MaLiFlow::kCompare offers. START does
// nothing there, so a press of it makes the line blink, larger and brighter, for a moment.
class Cs_MaLiWinChoice final : public Component {
 public:
  static constexpr float kPointSeconds = 1.5f;
  static constexpr float kBlinkSeconds = 0.15f;

  std::string_view TypeName() const override { return "Cs_MaLiWinChoice"; }

  // Filled by the template.
  Cs_PlayMaLi_UI* PlayUI = nullptr;
  Label* Txt_WinChoice = nullptr;
  int FontSize = 15;
  int PointFontSize = 18;

  void OnFrame() override;
  // Called after every press of START.
  void StartPressed();

  bool Pointing() const { return pointing_ > 0; }

 private:
  void ShowLine(bool shown);

  float pointing_ = 0;  // seconds of emphasis left
};

}  // namespace pa
