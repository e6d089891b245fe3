/*
 * Turns a requested thread count into a usable one and runs one function on several workers at
 * once, worker 0 on the calling thread.
 */
#include "odds/parallel.h"

#include <thread>
#include <vector>

#include "platform/record_set.h"
#include "platform/services.h"

namespace pa::odds {

int ResolveThreads(int requested) {
  if (requested > 0) return requested;
  // The library may report 0 when it cannot tell the number of cores.
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

int WorkersRunning(int requested) { return PA_THREADS ? ResolveThreads(requested) : 1; }

void RunWorkers(int threads, const std::function<void(int)>& work) {
#if PA_THREADS
  // The helpers work on the caller's services and records.
  const ServiceSet services = CurrentServices();
  RecordSet& records = GameRecords();
  const auto help = [&](int worker) {
    const ScopedThreadServices own_services(services);
    const ScopedThreadRecords own_records(records);
    work(worker);
  };
  std::vector<std::thread> helpers;
  for (int w = 1; w < threads; ++w) helpers.emplace_back(help, w);
  work(0);
  // The helpers reach work, services and records by reference, so they must end before this
  // returns.
  for (std::thread& helper : helpers) helper.join();
#else
  (void)threads;
  work(0);
#endif
}

}  // namespace pa::odds
