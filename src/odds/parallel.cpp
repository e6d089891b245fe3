/*
 * Settles how many workers to start, always at least one.
 */
#include "odds/parallel.h"

#include <thread>

namespace pa::odds {

int ResolveThreads(int requested) {
  if (requested > 0) return requested;
  // The standard lets this return 0 when the core count is unknown.
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

}  // namespace pa::odds
