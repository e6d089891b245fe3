/*
 * Checks the table-driven flow helpers with a three-state enum of its own: RunFlowStep looks up a
 * state in a step table and calls the matching member function, while StateName and StateNamed
 * translate between states and their names through FlowNames.
 */
#include "shell/flow_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pa {

enum class TestFlow : std::uint8_t { kA, kB, kWaiting };

// Stands outside the unnamed namespace, since a specialisation must be declared in a namespace
// enclosing its template.
template <>
struct FlowNames<TestFlow> {
  static constexpr FlowName<TestFlow> kRows[] = {
      {TestFlow::kA, "A"}, {TestFlow::kB, "PA_B"}, {TestFlow::kWaiting, "Wait"}};
};
// Rows out of enum order stop the build here.
static_assert(FlowNamesInOrder<TestFlow>());

namespace {

struct Recorder {
  std::vector<std::string> ran;
  TestFlow state = TestFlow::kA;
  void StepA() {
    ran.push_back("A");
    state =
        TestFlow::kB;  // a step that moves on must not run the next state's step in the same frame
  }
  void StepB() { ran.push_back("B"); }
  void StepSecondA() { ran.push_back("second A"); }
};

// kA has two rows, of which the second must never run, and kWaiting has none.
constexpr FlowStep<Recorder, TestFlow> kSteps[] = {
    {TestFlow::kA, &Recorder::StepA},
    {TestFlow::kB, &Recorder::StepB},
    {TestFlow::kA, &Recorder::StepSecondA},
};

TEST(FlowSteps, RunsTheFirstMatchingStepOnceAndStatesWithoutARowNothing) {
  Recorder recorder;
  RunFlowStep(recorder, recorder.state, kSteps);
  EXPECT_EQ(recorder.ran, std::vector<std::string>{"A"});
  RunFlowStep(recorder, recorder.state, kSteps);
  EXPECT_EQ(recorder.ran, (std::vector<std::string>{"A", "B"}));
  // Passes kWaiting directly, whatever recorder.state holds; the count stays at 2.
  RunFlowStep(recorder, TestFlow::kWaiting, kSteps);
  EXPECT_EQ(recorder.ran.size(), 2u);
}

TEST(FlowNames, NameAStateAndFindItByNameOnly) {
  EXPECT_EQ(StateName(TestFlow::kB), "PA_B");
  // 7 has no row, so the name falls back to "?" instead of reading past the table.
  EXPECT_EQ(StateName(static_cast<TestFlow>(7)), "?");
  EXPECT_EQ(StateNamed<TestFlow>("Wait"), TestFlow::kWaiting);
  EXPECT_EQ(StateNamed<TestFlow>("wait"), std::nullopt);
  EXPECT_EQ(StateNamed<TestFlow>(""), std::nullopt);
}

}  // namespace
}  // namespace pa
