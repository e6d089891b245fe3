#pragma once

#include "platform/task_runner.h"

namespace pa {

// Runs the slices on the main loop's thread: one a frame, or all that are left in Drain.
// For one thread only.
class FrameTaskRunner final : public TaskRunner {
 public:
  explicit FrameTaskRunner(Slice slice) : slice_(std::move(slice)) {}

  void Wake() override { pending_ = true; }
  void RunSlice() override;
  void Drain() override;
  bool Busy() const override { return pending_; }

 private:
  Slice slice_;
  bool pending_ = false;
  bool running_ = false;  // a slice that drains (through its callers) does not run itself again
};

}  // namespace pa
