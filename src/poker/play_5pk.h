#pragma once

#include <string>

namespace pa {

// The poker screen's controller.
class Play5PK {
 public:
  // The play flow, shared by the whole app so the dialog and the compare game can move it.
  static inline std::string Play_PA;

  static void ChangePlayFlow(const std::string& GoGo);
};

}  // namespace pa
