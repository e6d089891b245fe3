#pragma once

// The poker screen's coach: the hint (the best hold's cards marked, the best three holds with
// their exact values), the trainer's question when DRAW would play a hold worth less than the
// best, the auto-hold after a deal, and the score it keeps of every hold chosen at a DRAW.
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/component.h"
#include "shell/hold_advice.h"
#include "shell/shows_language.h"

namespace pa {

class Button;
class GameObject;
class Label;
class Play5PK;

class Pk5Coach final : public Component, public ShowsLanguage {
 public:
  std::string_view TypeName() const override { return "Pk5Coach"; }

  // Filled by the template.
  Play5PK* PlayUI = nullptr;
  GameObject* HintPanel = nullptr;
  Label* Txt_HintTitle = nullptr;
  std::array<Label*, 3> Txt_HintHolds{};
  std::array<GameObject*, 5> BestMarks{};  // over the cards of hand 0
  GameObject* TrainerPanel = nullptr;
  std::array<Label*, 3> Txt_Trainer{};  // the best hold, the player's, the cost

  void OnFirstEnabled() override;
  void OnFrame() override;

  // The hint, while holds can be chosen.
  void ShowHint();
  // A deal has ended: the hint goes, and with auto-hold on the best hold is set.
  void OnDealt();
  // Asked by DRAW: whether the draw goes ahead now. In trainer mode a hold worth less than
  // the best asks first; a draw that goes ahead is counted in the score.
  bool ConfirmDraw();
  void DrawAnyway();
  // The hint or the trainer's question on show, again in the language of the moment.
  void ShowInLanguage() override;
  void ChangeHold();

  // What the coach shows (the hint, the trainer's question), for the dump; nothing shown: null.
  nlohmann::ordered_json Dump() const;

 private:
  HoldAdvice AskAdvice() const;
  int ChosenHold() const;
  void SetHold(int hold);
  void ShowAdvice();
  // The trainer's question on the hold chosen, judged by advice_.
  void ShowTrainerQuestion();
  void HideAll();

  bool hint_shown_ = false;
  bool auto_hold_pending_ = false;
  bool draw_confirmed_ = false;
  HoldAdvice advice_;  // as last shown
};

}  // namespace pa
