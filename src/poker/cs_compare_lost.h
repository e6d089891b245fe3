#pragma once

#include <string_view>

#include "platform/component.h"

namespace pa {

class Cs_ComPareUI;
class GameObject;

// States a lost guess in the compare game: the banner shows while the game waits to be
// closed after a wrong guess. It only watches the game.
class Cs_CompareLost final : public Component {
 public:
  std::string_view TypeName() const override { return "Cs_CompareLost"; }

  // Filled by the template.
  Cs_ComPareUI* CompareUI = nullptr;
  GameObject* LostBanner = nullptr;

  void OnFrame() override;
};

}  // namespace pa
