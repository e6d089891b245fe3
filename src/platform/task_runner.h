#pragma once

#include <functional>
#include <memory>

namespace pa {

// Work done away from the frame, a slice at a time. A slice does a bounded piece of the work
// and returns whether more is left; Wake says new work has come. With threads, a thread of
// the runner's own runs slices while there is work; without, the main loop runs them.
class TaskRunner {
 public:
  using Slice = std::function<bool()>;

  virtual ~TaskRunner() = default;

  // New work has come: slices run again until one says nothing is left.
  virtual void Wake() = 0;
  // Once a frame from the main loop: one slice if work is left (nothing with a thread, which
  // runs them by itself).
  virtual void RunSlice() = 0;
  // Returns once no work is left: waits for the thread, or runs the slices here.
  virtual void Drain() = 0;
  // Whether work is left. Once false, what the slices wrote may be read on this thread.
  virtual bool Busy() const = 0;
};

// The form this build has (CMake's PA_THREADS option: a browser page without threads builds
// with PA_THREADS=0, and its work runs in slices from the main loop). The runner stops before it
// goes (a thread is joined; work left is dropped), so what the slice uses must outlive it.
std::unique_ptr<TaskRunner> MakeTaskRunner(TaskRunner::Slice slice);

}  // namespace pa
