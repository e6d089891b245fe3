#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/pointer_listener.h"
#include "shell/delay_timer.h"

namespace pa {

class Cs_PlayMaLi_UI;

// Press-and-hold on a bet button: while it is held, adds to its stake again and again, faster
// the longer it is held. It sits on the bet button's object.
class Cs_AutoBet_Fun final : public Component, public PointerListener {
 public:
  std::string_view TypeName() const override { return "Cs_AutoBet_Fun"; }

  std::int32_t BTN_DownCnt = 0;
  std::int32_t BTN_Inx = 0;             // template: the button's bet slot
  Cs_PlayMaLi_UI* Cs_PlayUI = nullptr;  // template
  bool IsDown = false;
  float ck_time = 0.25f;
  DelayTimer Now_Timer;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnFrame() override;
};

}  // namespace pa
