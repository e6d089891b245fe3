#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/main_thread_executor.h"
#include "ads/primary_ad_network.h"
#include "ads/simulated_secondary_network.h"
#include "ads/timed_events.h"
#include "platform/task_runner.h"

namespace pa {

// The primary network without a server. Its time is the game clock the front end hands to
// Update each frame, so a run stays reproducible. Manual: a load waits until a script or
// test raises its outcome, and a shown advert until its events are raised. Auto:
// initialisation and loads complete after a short delay, and a shown advert opens at once
// and is watched to the end after a while unless the player ends it sooner. None: every
// load fails. In every mode an advert that cannot be shown fails to show at once.
class SimulatedPrimaryNetwork final : public PrimaryAdNetwork {
 public:
  static constexpr double kInitDelay = 0.5;  // seconds
  static constexpr double kLoadDelay = 1.0;
  static constexpr double kWatchTime = 5.0;  // an advert plays this long unless ended

  explicit SimulatedPrimaryNetwork(AdSimulation mode, AdEventThread thread = AdEventThread::Caller);
  ~SimulatedPrimaryNetwork() override;
  SimulatedPrimaryNetwork(const SimulatedPrimaryNetwork&) = delete;
  SimulatedPrimaryNetwork& operator=(const SimulatedPrimaryNetwork&) = delete;

  void SetiOSAppPauseOnBackground(bool pause) override;
  void Initialize(std::function<void()> on_complete) override;
  MainThreadExecutor& MainThread() override { return main_thread_; }
  void LoadInterstitial(const std::string& unit_id, const PrimaryAdRequest& request,
                        LoadCallback on_loaded) override;
  void LoadRewarded(const std::string& unit_id, const PrimaryAdRequest& request,
                    LoadCallback on_loaded) override;
  void LoadRewardedInterstitial(const std::string& unit_id, const PrimaryAdRequest& request,
                                LoadCallback on_loaded) override;
  void LoadAppOpen(const std::string& unit_id, ScreenOrientation orientation,
                   const PrimaryAdRequest& request, LoadCallback on_loaded) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unit_id, BannerSize size,
                                           BannerPosition position) override;
  std::string TestUnitId(PrimaryAdFormat format) const override;
  int AddAppStateListener(std::function<void(AppState)> listener) override;
  void RemoveAppStateListener(int key) override;

  // Moves the network's clock to now (seconds) and raises what has fallen due, waits until
  // the worker has run every event raised so far, then runs the tasks handed to the game
  // thread.
  void Update(double now);
  void WaitUntilIdle();

  // Events raised by hand, in any mode. Each is false, raising nothing, when there is
  // nothing to raise it on: no initialisation asked for (or it already completed), no load
  // of the format waiting, no advert of the format on screen (the banner: none created).
  bool RaiseInitialized();
  // The outcome of the oldest waiting load of the format.
  bool RaiseLoaded(PrimaryAdFormat format);
  bool RaiseLoadFailed(PrimaryAdFormat format, const std::string& message);
  // Neither an advert nor an error; full-screen formats only.
  bool RaiseLoadedEmpty(PrimaryAdFormat format);
  // On the advert of the format on screen; opened and closed also on the banner.
  bool RaiseOpened(PrimaryAdFormat format);
  bool RaiseClosed(PrimaryAdFormat format);
  bool RaiseShowFailed(PrimaryAdFormat format, const std::string& message);
  bool RaiseImpression(PrimaryAdFormat format);
  bool RaiseClicked(PrimaryAdFormat format);
  bool RaisePaid(PrimaryAdFormat format, const PrimaryAdValue& value);
  // Rewarded and rewarded-interstitial adverts only.
  bool RaiseReward(PrimaryAdFormat format, const PrimaryReward& reward);
  // The advert of the format loaded last, not yet shown, can no longer be shown.
  bool Expire(PrimaryAdFormat format);
  // To every app-state listener; false when there is none.
  bool RaiseAppState(AppState state);

  // The player ends the advert on screen: watched to the end (a rewarded format pays
  // first) or closed early. False when none is on screen.
  bool EndShow(bool watched);
  std::optional<PrimaryAdFormat> Showing() const;

  // What the game asked of the network, in order.
  struct LoadRequest {
    PrimaryAdFormat format;
    std::string unit_id;
    std::vector<std::string> keywords;
    std::optional<ScreenOrientation> orientation;  // app-open adverts
  };
  struct BannerRequest {
    std::string unit_id;
    BannerSize size;
    BannerPosition position;
  };
  struct Requests {
    int initialize_calls = 0;
    bool ios_pause_on_background = false;
    std::vector<LoadRequest> loads;
    std::vector<PrimaryAdFormat> shows;
    std::vector<PrimaryAdFormat> destroyed;  // full-screen adverts
    std::vector<BannerRequest> banners;
  };
  Requests Asked() const;

  struct BannerState {
    bool exists = false;  // created and not destroyed
    bool loaded = false;
    bool visible = false;  // loaded and not hidden
  };
  BannerState Banner() const;
  bool Initialised() const;
  // The format of each waiting load, oldest first.
  std::vector<PrimaryAdFormat> WaitingLoads() const;

 private:
  class SimulatedAd;
  class SimulatedBanner;
  // What the adverts reach the network through; cleared when the network goes, so an
  // advert kept beyond it does nothing.
  struct Link {
    std::atomic<SimulatedPrimaryNetwork*> network;
  };
  struct WaitingLoad {
    PrimaryAdFormat format;
    std::string unit_id;
    LoadCallback on_loaded;                 // full-screen formats
    std::weak_ptr<SimulatedBanner> banner;  // the banner
  };
  struct OnScreen {
    std::shared_ptr<SimulatedAd> ad;
    RewardCallback on_reward;
  };

  void Load(PrimaryAdFormat format, const std::string& unit_id, const PrimaryAdRequest& request,
            std::optional<ScreenOrientation> orientation, LoadCallback on_loaded,
            std::weak_ptr<SimulatedBanner> banner);
  // Called by the adverts.
  bool CanShow(const SimulatedAd& ad) const;
  void Show(const std::shared_ptr<SimulatedAd>& ad, RewardCallback on_reward);
  void Destroy(SimulatedAd& ad);
  void LoadBanner(const std::shared_ptr<SimulatedBanner>& banner, const PrimaryAdRequest& request);
  void SetBannerVisible(SimulatedBanner& banner, bool visible);
  void Destroy(SimulatedBanner& banner);

  // With the lock held.
  std::optional<WaitingLoad> TakeWaiting(PrimaryAdFormat format);
  std::optional<std::string> WhyNotShowable(const SimulatedAd& ad) const;
  void ScheduleLoadOutcome(PrimaryAdFormat format, const std::string& unit_id);
  void Schedule(double delay, std::function<void()> raise, bool of_show = false);
  std::shared_ptr<SimulatedAd> OnScreenAd(PrimaryAdFormat format) const;
  std::shared_ptr<SimulatedBanner> LiveBanner() const;
  // Ends the show of the advert on screen, if it is of that format.
  std::optional<OnScreen> EndShowLocked(PrimaryAdFormat format);

  // Without the lock: runs call here, or queues it for the worker.
  void Deliver(std::function<void()> call);
  bool RaiseOnScreen(PrimaryAdFormat format,
                     const std::function<std::function<void()>(const FullScreenAdEvents&)>& pick);
  // The worker's slice: runs the oldest queued call; false when there was none.
  bool DeliverNext();

  const AdSimulation mode_;
  const AdEventThread thread_;
  const std::shared_ptr<Link> link_;
  MainThreadExecutor main_thread_;

  mutable std::mutex mutex_;  // everything below but the worker, and the state of every advert
  Requests asked_;
  std::function<void()> on_initialized_;
  bool initialised_ = false;
  std::vector<WaitingLoad> waiting_;
  std::map<PrimaryAdFormat, std::weak_ptr<SimulatedAd>> last_loaded_;
  std::optional<OnScreen> on_screen_;
  std::shared_ptr<SimulatedBanner> banner_;
  std::map<int, std::function<void(AppState)>> app_state_listeners_;
  int next_listener_key_ = 1;
  std::uint64_t served_ = 0;
  TimedEvents events_;
  std::vector<std::function<void()>> queue_;
  std::unique_ptr<TaskRunner> worker_;  // last: it starts once everything above is in place
};

}  // namespace pa
