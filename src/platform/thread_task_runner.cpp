/*
 * A worker thread sleeps until Wake sets pending_, clears the flag, runs one slice with the mutex
 * released and sets it again if the slice reports more. The flags change only under mutex_, and
 * idle_ tells Drain when nothing is pending or running.
 */
#include "platform/task_runner.h"

// Only built where threads exist: without them nothing may start one.
#if PA_THREADS

#include "platform/thread_task_runner.h"

namespace pa {

ThreadTaskRunner::ThreadTaskRunner(Slice slice)
    : slice_(std::move(slice)), thread_([this] { Loop(); }) {}

ThreadTaskRunner::~ThreadTaskRunner() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  idle_.notify_all();
  thread_.join();
}

void ThreadTaskRunner::Wake() {
  {
    std::lock_guard lock(mutex_);
    pending_ = true;
  }
  work_.notify_one();
}

void ThreadTaskRunner::Drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (!pending_ && !running_); });
}

bool ThreadTaskRunner::Busy() const {
  std::lock_guard lock(mutex_);
  return pending_ || running_;
}

void ThreadTaskRunner::Loop() {
  const ScopedThreadServices services(services_);
  const ScopedThreadRecords records(records_);
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || pending_; });
    if (stopping_) return;
    // Cleared before the slice runs, so a Wake that comes during the slice sets it again and gets
    // another pass.
    pending_ = false;
    running_ = true;
    lock.unlock();
    const bool more = slice_();
    lock.lock();
    running_ = false;
    if (more) pending_ = true;
    if (!pending_) idle_.notify_all();
  }
}

}  // namespace pa

#endif
