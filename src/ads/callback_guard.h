#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace pa {

// Lets callbacks that an advert network may raise on its own thread reach a component only
// while it lives. Close waits for a callback that is running and turns every later one
// into nothing, so a component closes its guard before it goes away.
class CallbackGuard {
 public:
  template <class F>
  auto Wrap(F f) const {
    return [state = state_, f = std::move(f)](auto&&... args) {
      std::lock_guard lock(state->mutex);
      if (state->open) f(std::forward<decltype(args)>(args)...);
    };
  }

  void Close() {
    std::lock_guard lock(state_->mutex);
    state_->open = false;
  }

 private:
  struct State {
    // Recursive: a callback raised on the game thread may raise another one inside it.
    std::recursive_mutex mutex;
    bool open = true;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace pa
