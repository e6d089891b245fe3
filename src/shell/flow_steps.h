#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace pa {

// A controller's flow is an enum class whose states are numbered 0, 1, 2 ... in order. Its
// names, which only the edges use (the dump, the log, the scripts' until), are spelled once,
// in a specialisation of FlowNames holding one row per state in the enum's order:
//
//   template <> struct FlowNames<MyFlow> {
//     static constexpr FlowName<MyFlow> kRows[] = {{MyFlow::kA, "A"}, {MyFlow::kB, "B"}};
//   };
//   static_assert(FlowNamesInOrder<MyFlow>());
template <class State>
struct FlowName {
  State state;
  std::string_view name;
};

template <class State>
struct FlowNames;

// True when row i names state i for every row, so a state's name is found by its number.
template <class State>
constexpr bool FlowNamesInOrder() {
  std::size_t i = 0;
  for (const FlowName<State>& row : FlowNames<State>::kRows) {
    if (static_cast<std::size_t>(row.state) != i++) return false;
  }
  return true;
}

template <class State>
constexpr std::string_view StateName(State state) {
  const auto i = static_cast<std::size_t>(state);
  const auto& rows = FlowNames<State>::kRows;
  return i < std::size(rows) ? rows[i].name : std::string_view("?");
}

// The state a name spells, if any.
template <class State>
constexpr std::optional<State> StateNamed(std::string_view name) {
  for (const FlowName<State>& row : FlowNames<State>::kRows) {
    if (row.name == name) return row.state;
  }
  return std::nullopt;
}

// One row of a controller's state table: the state and the step the controller runs, once a
// frame, while it is in that state.
template <class Controller, class State>
struct FlowStep {
  State state;
  void (Controller::*step)();
};

// Runs the step of the current state; a state without a row (one that waits for a button, a
// dialog or another screen) does nothing.
template <class Controller, class State, class Steps>
void RunFlowStep(Controller& controller, State state, const Steps& steps) {
  for (const FlowStep<Controller, State>& row : steps) {
    if (row.state == state) {
      (controller.*row.step)();
      return;
    }
  }
}

}  // namespace pa
