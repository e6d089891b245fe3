#pragma once

#include <string>
#include <string_view>

#include "platform/log.h"

namespace pa {

// Every controller changes its state through one setter that logs "old-->new" (with the
// controller's prefix in front, if it has one) and then stores the new name.
inline void ChangePlayFlowLogged(std::string& flow, const std::string& to,
                                 std::string_view prefix = {}) {
  std::string line(prefix);
  line += flow;
  line += "-->";
  line += to;
  Log::Info(line);
  flow = to;
}

}  // namespace pa
