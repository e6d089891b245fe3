#pragma once

#include <string_view>

namespace pa {

// One row of a controller's state table: the state and the step the controller runs, once a
// frame, while it is in that state.
template <class Controller>
struct FlowStep {
  std::string_view state;
  void (Controller::*step)();
};

// Runs the step of the current state; a state without a row (one that waits for a button, a
// dialog or another screen) does nothing.
template <class Controller, class Steps>
void RunFlowStep(Controller& controller, std::string_view state, const Steps& steps) {
  for (const FlowStep<Controller>& row : steps) {
    if (row.state == state) {
      (controller.*row.step)();
      return;
    }
  }
}

}  // namespace pa
