#include "shell/flow_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace pa {
namespace {

struct Recorder {
  std::vector<std::string> ran;
  std::string_view state = "A";
  void StepA() {
    ran.push_back("A");
    state = "B";  // a step that moves on must not run the next state's step in the same frame
  }
  void StepB() { ran.push_back("B"); }
  void StepSecondA() { ran.push_back("second A"); }
};

constexpr FlowStep<Recorder> kSteps[] = {
    {"A", &Recorder::StepA},
    {"B", &Recorder::StepB},
    {"A", &Recorder::StepSecondA},
};

TEST(FlowSteps, RunsTheFirstMatchingStepOnceAndUnknownStatesNothing) {
  Recorder recorder;
  RunFlowStep(recorder, recorder.state, kSteps);
  EXPECT_EQ(recorder.ran, std::vector<std::string>{"A"});
  RunFlowStep(recorder, recorder.state, kSteps);
  EXPECT_EQ(recorder.ran, (std::vector<std::string>{"A", "B"}));
  for (const char* waiting : {"PA_Bet", "", "a"}) RunFlowStep(recorder, waiting, kSteps);
  EXPECT_EQ(recorder.ran.size(), 2u);
}

}  // namespace
}  // namespace pa
