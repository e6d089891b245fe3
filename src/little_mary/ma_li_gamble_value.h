#pragma once

// In trainer mode, while a win waits for its choice: what gambling it on BIG / SMALL is worth
// at the current streak level against taking it, the workbench's figures for the machine's rule.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/geometry.h"

namespace pa {

class Cs_PlayMaLi_UI;
class GameObject;
class Label;
class Scene;

class MaLiGambleValue final : public Component {
 public:
  std::string_view TypeName() const override { return "MaLiGambleValue"; }

  Cs_PlayMaLi_UI* PlayUI = nullptr;
  Label* Txt_GambleValue = nullptr;

  void OnFirstEnabled() override;
  void OnFrame() override;

  // The line for a win at a streak level, given what a gambled credit returns there and the
  // chance of a right guess.
  static std::string LineFor(std::int64_t win, int level, double return_per_credit,
                             double win_chance);

 private:
  bool trainer_ = false;
};

// The line at rect, on the win show's holder.
void BuildMaLiGambleValue(Scene& scene, GameObject* holder, Cs_PlayMaLi_UI* ui, Rect rect,
                          int font_size);

}  // namespace pa
