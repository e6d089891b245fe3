#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pa {

// The events a simulated advert network raises later: each is due a delay after the time it
// was scheduled and comes out in the order of its due time, then of its scheduling. Not
// locked: the network holds its own lock around every call.
class TimedEvents {
 public:
  // Schedules raise to come due delay seconds after the time of the last TakeDue. An event
  // of the advert on screen (its start or automatic end) is marked so it can be dropped.
  void Schedule(double delay, std::function<void()> raise, bool of_show);
  // Advances the time to now and removes the events due by then, in order.
  std::vector<std::function<void()>> TakeDue(double now);
  // Drops every pending event of the advert on screen.
  void DropShowEvents();

 private:
  struct Pending {
    double due = 0;
    std::uint64_t order = 0;
    bool of_show = false;
    std::function<void()> raise;
  };

  double now_ = 0;
  std::uint64_t next_order_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace pa
