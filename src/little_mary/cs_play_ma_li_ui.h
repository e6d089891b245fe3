#pragma once

#include <cstdint>
#include <string>

namespace pa {

// The Little Mary screen's controller.
class Cs_PlayMaLi_UI {
 public:
  // The play flow, shared by the whole app so the dialog and the round-over panel can move it.
  static inline std::string Play_Pa;
  static inline std::int32_t TotalBet = 0;

  static void SetPlayFlow_A(const std::string& togo);
};

}  // namespace pa
