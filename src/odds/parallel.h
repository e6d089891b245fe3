#pragma once

// Splitting counted work over threads. Every worker adds into its own record and the records
// are added up afterwards; the sums are integers, so the result does not depend on which
// worker took which piece.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>

namespace pa::odds {

inline constexpr int kMostThreads = 256;

// 0 asks for every core.
int ResolveThreads(int requested);

// How many workers RunWorkers runs at once for the request: one in a build without threads.
int WorkersRunning(int requested);

// Runs work(worker) for every worker in [0, threads): worker 0 here, the others on threads
// of their own, on this thread's services and records; returns once all are done. A build without
// threads runs worker 0 alone.
void RunWorkers(int threads, const std::function<void(int)>& work);

// Runs body(worker, begin, end) over [0, count) in pieces of piece items, on threads workers.
template <class Body>
void ParallelPieces(int threads, std::size_t count, std::size_t piece, Body&& body) {
  std::atomic<std::size_t> next{0};
  RunWorkers(threads, [&](int worker) {
    for (std::size_t begin; (begin = next.fetch_add(piece)) < count;) {
      body(worker, begin, std::min(count, begin + piece));
    }
  });
}

}  // namespace pa::odds
