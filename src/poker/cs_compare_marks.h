#pragma once

#include <string_view>

#include "platform/component.h"

namespace pa {

class Cs_ComPareUI;
class GameObject;

// What the compare game shows of our own about the player's choices: a lit plate behind the
// chosen bet from the press on (the bet buttons' own pictures only blink it), and after a
// right guess a line saying what SCORE and CLOSE do with the level's win, until the level
// ends. It only watches the game.
class Cs_CompareMarks final : public Component {
 public:
  std::string_view TypeName() const override { return "Cs_CompareMarks"; }

  // Filled by the template.
  Cs_ComPareUI* CompareUI = nullptr;
  GameObject* ChoiceMark = nullptr;  // moved behind the chosen bet button
  GameObject* WonLevelLine = nullptr;

  void OnFrame() override;
};

}  // namespace pa
