#pragma once

// Runs pieces of a simulation side by side in child processes. The machines keep their rule
// state (counters, thresholds, the random source) in process-wide records, as the game needs
// them; a process per worker gives each its own copy of those records, so the real rule code
// runs unchanged and in parallel.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pa::odds {

// Calls work(worker, out) for workers 0..count-1, each in its own process when count > 1
// (in this one when count is 1), and returns what each wrote to out, in worker order; or
// the reason it failed (a worker that could not start or did not finish).
struct WorkerOutputs {
  std::vector<std::string> outputs;
  std::optional<std::string> error;
};
WorkerOutputs RunWorkerProcesses(int count, const std::function<void(int, std::string&)>& work);

}  // namespace pa::odds
