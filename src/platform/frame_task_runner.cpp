#include "platform/frame_task_runner.h"

namespace pa {

void FrameTaskRunner::RunSlice() {
  if (!pending_ || running_) return;
  pending_ = false;
  running_ = true;
  // A Wake from inside the slice keeps the work pending even when the slice found no more.
  if (slice_()) pending_ = true;
  running_ = false;
}

void FrameTaskRunner::Drain() {
  if (running_) return;
  while (pending_) RunSlice();
}

}  // namespace pa
