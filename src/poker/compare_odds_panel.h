#pragma once

// In trainer mode, beside the double-up's compare card: each bet's chance of a right guess at
// a level and what a credit staked on it returns, the workbench's figures for the active rules
// (the deck unseen, so the same at every level).
#include <array>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "shell/gamble_figures.h"
#include "shell/shows_language.h"

namespace pa {

class GameObject;
class Label;
class Scene;

class CompareOddsPanel final : public Component, public ShowsLanguage {
 public:
  std::string_view TypeName() const override { return "CompareOddsPanel"; }

  std::array<Label*, 8> Txt_Bets{};  // bet k + 1's line
  std::array<Label*, 2> Txt_Heads{};

  void OnFirstEnabled() override;
  void ShowInLanguage() override;

 private:
  void ShowFigures(const std::vector<DoubleUpBetFigures>& bets);
};

// The panel's two columns on the compare game's root (hidden unless the trainer is on).
void BuildCompareOddsPanel(Scene& scene, GameObject* root);

}  // namespace pa
