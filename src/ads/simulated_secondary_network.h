#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ads/secondary_ad_network.h"
#include "ads/timed_events.h"
#include "platform/task_runner.h"

namespace pa {

// How the simulated advert networks behave: manual (nothing loads or ends unless a script
// or test raises it), auto (initialisation and loads complete after a short delay, a show
// plays for a while unless the player skips it), none (nothing ever loads).
enum class AdSimulation { Manual, Auto, None };
// "manual", "auto" or "none"; nothing for any other word.
std::optional<AdSimulation> ParseAdSimulation(std::string_view word);

// Where events are raised: on the thread that raises them, or by the network's own worker
// (always so in auto mode, as a real network would): a thread of its own, or slices run by
// Update where the build has no threads.
enum class AdEventThread { Caller, Worker };

// The secondary network without a server. Its time is the game clock the front end hands
// to Update each frame, so a run stays reproducible. An event goes to the listener given
// with the latest call of its kind.
class SimulatedSecondaryNetwork final : public SecondaryAdNetwork {
 public:
  static constexpr double kInitDelay = 0.5;  // seconds
  static constexpr double kLoadDelay = 1.0;
  static constexpr double kWatchTime = 5.0;  // an advert plays this long unless skipped

  explicit SimulatedSecondaryNetwork(AdSimulation mode,
                                     AdEventThread thread = AdEventThread::Caller);
  ~SimulatedSecondaryNetwork() override;
  SimulatedSecondaryNetwork(const SimulatedSecondaryNetwork&) = delete;
  SimulatedSecondaryNetwork& operator=(const SimulatedSecondaryNetwork&) = delete;

  void Initialize(const std::string& game_id, bool test_mode,
                  SecondaryInitListener* listener) override;
  void Load(const std::string& placement_id, SecondaryLoadListener* listener) override;
  void Show(const std::string& placement_id, SecondaryShowListener* listener) override;
  void Forget(const SecondaryInitListener* init, const SecondaryLoadListener* load,
              const SecondaryShowListener* show) override;

  // Moves the network's clock to now (seconds) and raises what has fallen due, then waits
  // until the worker has run every event raised so far (or runs them, without threads).
  void Update(double now);
  void WaitUntilIdle();

  // Events raised by hand, in any mode. Each is false, raising nothing, when no call of
  // its kind has given a listener yet.
  bool RaiseInitialized();
  bool RaiseInitFailed(SecondaryInitError error, const std::string& message);
  bool RaiseLoaded(const std::string& placement_id);
  bool RaiseLoadFailed(const std::string& placement_id, SecondaryLoadError error,
                       const std::string& message);
  bool RaiseShowFailed(const std::string& placement_id, SecondaryShowError error,
                       const std::string& message);
  bool RaiseShowStart(const std::string& placement_id);
  bool RaiseShowClick(const std::string& placement_id);
  bool RaiseShowComplete(const std::string& placement_id, SecondaryShowCompletion completion);

  // The player ends the advert on screen (watched, skipped, closed); false when none shows.
  bool EndShow(SecondaryShowCompletion completion);
  // The placement on screen: shown and not yet completed or failed.
  std::optional<std::string> Showing() const;

  // What the game asked of the network, in order.
  struct Requests {
    std::string game_id;
    bool test_mode = false;
    int initialize_calls = 0;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
  };
  Requests Asked() const;

  AdSimulation Mode() const { return mode_; }

 private:
  struct Queued {
    const void* listener;
    std::function<void()> call;
  };

  template <class Listener>
  bool Dispatch(Listener* SimulatedSecondaryNetwork::*slot, const std::function<void()>& effect,
                std::function<void(Listener&)> call);
  // With the lock held.
  void Schedule(double delay, std::function<void()> raise, bool of_show = false);
  void EndShowLocked(const std::string& placement_id);
  // The worker's slice: raises the oldest queued event; false when there was none.
  bool DeliverNext();

  const AdSimulation mode_;
  const AdEventThread thread_;

  // Held while an event runs, so Forget can wait for it to end; recursive because a
  // listener raised on the caller's thread may call back into the network.
  std::recursive_mutex delivery_mutex_;
  mutable std::mutex mutex_;  // everything below but the worker
  SecondaryInitListener* init_listener_ = nullptr;
  SecondaryLoadListener* load_listener_ = nullptr;
  SecondaryShowListener* show_listener_ = nullptr;
  Requests asked_;
  TimedEvents events_;
  std::vector<Queued> queue_;
  bool initialised_ = false;
  std::set<std::string> loaded_;
  std::optional<std::string> showing_;
  std::unique_ptr<TaskRunner> worker_;  // last: it starts once everything above is in place
};

}  // namespace pa
