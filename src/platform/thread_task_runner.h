#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/task_runner.h"

namespace pa {

// Runs the slices on a thread of its own while there is work, and sleeps otherwise. The
// thread works on the services and records of the game that made the runner, whichever game
// the main thread is stepping.
class ThreadTaskRunner final : public TaskRunner {
 public:
  explicit ThreadTaskRunner(Slice slice);
  ~ThreadTaskRunner() override;
  ThreadTaskRunner(const ThreadTaskRunner&) = delete;
  ThreadTaskRunner& operator=(const ThreadTaskRunner&) = delete;

  void Wake() override;
  void RunSlice() override {}
  void Drain() override;
  bool Busy() const override;

 private:
  void Loop();

  Slice slice_;
  const ServiceSet services_ = CurrentServices();
  RecordSet& records_ = GameRecords();
  mutable std::mutex mutex_;  // the flags below
  std::condition_variable work_;
  std::condition_variable idle_;
  bool pending_ = false;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once everything above is in place
};

}  // namespace pa
