#pragma once

#include <string>
#include <string_view>

#include "platform/log.h"
#include "shell/flow_steps.h"

namespace pa {

// Every controller changes its state through one setter that logs "old-->new" by the states'
// names (with the controller's prefix in front, if it has one) and then stores the new state.
template <class State>
void ChangePlayFlowLogged(State& flow, State to, std::string_view prefix = {}) {
  std::string line(prefix);
  line += StateName(flow);
  line += "-->";
  line += StateName(to);
  Log::Info(line);
  flow = to;
}

}  // namespace pa
