#include "odds/parallel.h"

#include <thread>
#include <vector>

namespace pa::odds {

int ResolveThreads(int requested) {
  if (requested > 0) return requested;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

int WorkersRunning(int requested) { return PA_THREADS ? ResolveThreads(requested) : 1; }

void RunWorkers(int threads, const std::function<void(int)>& work) {
#if PA_THREADS
  std::vector<std::thread> helpers;
  for (int w = 1; w < threads; ++w) helpers.emplace_back(work, w);
  work(0);
  for (std::thread& helper : helpers) helper.join();
#else
  (void)threads;
  work(0);
#endif
}

}  // namespace pa::odds
