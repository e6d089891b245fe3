#pragma once

#include <string_view>

#include "platform/component.h"

namespace pa {

class Cs_ComPareUI;

// "Take" in the compare game, what a player means by it: leave with the stake. A won level
// must be collected first (SCORE) and CLOSE stays locked while its win is counted and the
// level ends, so a take asked then is kept and carried out on the first frame CLOSE can be
// pressed. Bound to the line that says what SCORE and CLOSE do, and to the T key.
class Cs_CompareTake final : public Component {
 public:
  std::string_view TypeName() const override { return "Cs_CompareTake"; }

  Cs_ComPareUI* CompareUI = nullptr;  // filled by the template

  // Collects a won level that waits, and leaves as soon as CLOSE is usable.
  void BTN_TakeStake();
  bool Asked() const { return asked_; }

  void OnFrame() override;

 private:
  bool asked_ = false;
};

}  // namespace pa
