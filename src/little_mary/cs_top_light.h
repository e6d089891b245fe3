#pragma once

#include <array>
#include <string_view>

#include "platform/component.h"
#include "platform/sprite_library.h"
#include "shell/delay_timer.h"

namespace pa {

class Image;

// A decorative lamp that alternates two pictures and changes its tint every 4 s while the
// poker machine's show mode is on, and shows its idle picture otherwise.
class Cs_TopLight final : public Component {
 public:
  std::string_view TypeName() const override { return "Cs_TopLight"; }

  Image* Img_Light = nullptr;       // template
  std::array<Sprite, 3> Spr_Light;  // template: [0] idle, [1] and [2] alternating
  int showinx = 1;
  int corlorinx = 1;
  DelayTimer NowTimer;

  void OnFirstEnabled() override;
  void OnFrame() override;

 private:
  void Tick();
};

}  // namespace pa
