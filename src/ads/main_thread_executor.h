#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace pa {

// Moves work from an advert network's thread to the game thread: any thread posts a task,
// and the game thread runs what is queued once per frame.
class MainThreadExecutor {
 public:
  void Post(std::function<void()> task);
  // Runs the tasks posted before the call, in order; a task posted meanwhile waits for the
  // next frame.
  void RunPending();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace pa
