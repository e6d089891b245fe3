#pragma once

// In trainer mode, beside the double-up's compare card: each bet's chance of a right guess at
// a level and what a credit staked on it returns, the workbench's figures for the active rules
// (the deck unseen, so the same at every level).
#include <array>
#include <string_view>

#include "platform/component.h"

namespace pa {

class GameObject;
class Label;
class Scene;

class CompareOddsPanel final : public Component {
 public:
  std::string_view TypeName() const override { return "CompareOddsPanel"; }

  std::array<Label*, 8> Txt_Bets{};  // bet k + 1's line
  std::array<Label*, 2> Txt_Heads{};

  void OnFirstEnabled() override;
};

// The panel's two columns on the compare game's root (hidden unless the trainer is on).
void BuildCompareOddsPanel(Scene& scene, GameObject* root);

}  // namespace pa
