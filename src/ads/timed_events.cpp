/*
 * Holds callbacks with their due times and hands the due ones back for the caller to run; the time
 * given to TakeDue is the base for every later Schedule.
 */
#include "ads/timed_events.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace pa {

void TimedEvents::Schedule(double delay, std::function<void()> raise, bool of_show) {
  pending_.push_back({now_ + delay, next_order_++, of_show, std::move(raise)});
}

std::vector<std::function<void()>> TimedEvents::TakeDue(double now) {
  now_ = now;
  // Events still ahead move to the front, so everything from split on is due, including one due
  // exactly at now.
  const auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                           [now](const Pending& p) { return p.due > now; });
  std::vector<Pending> due(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
  pending_.erase(split, pending_.end());
  // Two events both due at 1.5 come out by order, the one scheduled first leading.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  std::vector<std::function<void()>> raises;
  raises.reserve(due.size());
  for (Pending& p : due) raises.push_back(std::move(p.raise));
  return raises;
}

void TimedEvents::DropShowEvents() {
  std::erase_if(pending_, [](const Pending& p) { return p.of_show; });
}

}  // namespace pa
