/*
 * Queues tasks under a lock and runs them in batches on the calling thread.
 */
#include "ads/main_thread_executor.h"

namespace pa {

void MainThreadExecutor::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadExecutor::RunPending() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(tasks_);
  }
  // Runs unlocked, so a task may call Post without deadlock.
  for (auto& task : due) task();
}

bool MainThreadExecutor::Empty() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

}  // namespace pa
