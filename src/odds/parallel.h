#pragma once

// Splitting counted work over threads. Every worker adds into its own record and the records
// are added up afterwards; the sums are integers, so the result does not depend on which
// worker took which piece.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

#include "platform/task_runner.h"
#if PA_THREADS
#include <thread>
#endif

namespace pa::odds {

inline constexpr int kMostThreads = 256;

// 0 asks for every core.
int ResolveThreads(int requested);

// Runs body(worker, begin, end) over [0, count) in pieces of piece items, on threads workers.
template <class Body>
void ParallelPieces(int threads, std::size_t count, std::size_t piece, Body&& body) {
  std::atomic<std::size_t> next{0};
  const auto work = [&](int worker) {
    for (std::size_t begin; (begin = next.fetch_add(piece)) < count;) {
      body(worker, begin, std::min(count, begin + piece));
    }
  };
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
