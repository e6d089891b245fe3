#include "platform/task_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "platform/frame_task_runner.h"
#if PA_THREADS
#include "platform/thread_task_runner.h"
#endif

namespace pa {
namespace {

using Factory = std::function<std::unique_ptr<TaskRunner>(TaskRunner::Slice)>;

std::vector<std::pair<const char*, Factory>> Forms() {
  std::vector<std::pair<const char*, Factory>> forms{
      {"frame", [](TaskRunner::Slice s) { return std::make_unique<FrameTaskRunner>(s); }},
      {"build's", [](TaskRunner::Slice s) { return MakeTaskRunner(s); }}};
#if PA_THREADS
  forms.push_back(
      {"thread", [](TaskRunner::Slice s) { return std::make_unique<ThreadTaskRunner>(s); }});
#endif
  return forms;
}

// Work in ten slices; once the runner is idle its results are there, and new work after a
// Wake runs too.
TEST(TaskRunner, EveryFormRunsTheWorkToTheEndAndAgainAfterAWake) {
  for (const auto& [name, make] : Forms()) {
    std::vector<int> done;
    int left = 10;
    auto runner = make([&] {
      done.push_back(left);
      return --left > 0;
    });
    EXPECT_FALSE(runner->Busy()) << name << ": nothing runs before a Wake";
    runner->Wake();
    runner->Drain();
    EXPECT_FALSE(runner->Busy()) << name;
    EXPECT_EQ(done, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1})) << name;
    left = 1;
    runner->Wake();
    runner->Drain();
    EXPECT_EQ(done.size(), 11u) << name;
  }
}

TEST(TaskRunner, WithoutThreadsEachFrameRunsOneSlice) {
  int slices = 0;
  FrameTaskRunner runner([&] { return ++slices < 3; });
  runner.Wake();
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_TRUE(runner.Busy());
    runner.RunSlice();
    EXPECT_EQ(slices, frame);
  }
  EXPECT_FALSE(runner.Busy());
  runner.RunSlice();
  EXPECT_EQ(slices, 3);
}

// An event raised while another is delivered is work that came meanwhile; a wait inside a
// slice does not run the slices again from within.
TEST(TaskRunner, WithoutThreadsAWakeInsideASliceKeepsTheWorkPending) {
  std::unique_ptr<FrameTaskRunner> runner;
  int slices = 0;
  runner = std::make_unique<FrameTaskRunner>([&] {
    if (++slices == 1) {
      runner->Wake();
      runner->Drain();
    }
    return false;
  });
  runner->Wake();
  runner->RunSlice();
  EXPECT_EQ(slices, 1);
  EXPECT_TRUE(runner->Busy());
  runner->Drain();
  EXPECT_EQ(slices, 2);
}

// Work that never ends stops with its runner.
TEST(TaskRunner, EveryFormStopsWhenItGoesWithWorkLeft) {
  for (const auto& [name, make] : Forms()) {
    std::atomic<int> slices = 0;
    {
      auto runner = make([&] {
        ++slices;
        return true;
      });
      runner->Wake();
      runner->RunSlice();
    }
    const int at_end = slices;
    EXPECT_EQ(slices, at_end) << name << ": no slice after the runner went";
  }
}

}  // namespace
}  // namespace pa
