/*
 * Imitates an ad network in memory, driven by the clock passed to Update. Requests are recorded in
 * asked_; loads queue in waiting_ until a Raise call settles one, and at most one full-screen
 * advert occupies on_screen_. Outside Manual mode, requests also schedule those same Raise calls
 * in events_, and Update runs them when due. A Raise call changes state and picks the game's
 * callback under mutex_, then releases the lock and passes the callback to Deliver, which runs it
 * at once or queues it for the worker. Adverts and banners reach the network through a shared
 * Link.
 */
#include "ads/simulated_primary_network.h"

#include <algorithm>
#include <utility>

namespace pa {
namespace {

// The network's own test units: requests for them always fill.
constexpr std::pair<PrimaryAdFormat, const char*> kTestUnitIds[] = {
    {PrimaryAdFormat::Banner, "sim-primary/test/banner"},
    {PrimaryAdFormat::Interstitial, "sim-primary/test/interstitial"},
    {PrimaryAdFormat::Rewarded, "sim-primary/test/rewarded"},
    {PrimaryAdFormat::RewardedInterstitial, "sim-primary/test/rewarded-interstitial"},
    {PrimaryAdFormat::AppOpen, "sim-primary/test/app-open"},
};

// What a rewarded advert watched to the end pays when nobody names the reward.
const PrimaryReward kWatchedReward{"Reward", 1};

// These messages must stay string literals: scheduled failures capture the bare pointer and read
// it at a later Update.
constexpr const char* kNotInitialised = "the network is not initialised";
constexpr const char* kNoUnitId = "the unit id is empty";
constexpr const char* kNoFill = "no advert fills this unit";
constexpr const char* kAlreadyShown = "the advert has already been shown";
constexpr const char* kDestroyed = "the advert was destroyed";
constexpr const char* kExpired = "the advert has expired";
constexpr const char* kOnScreen = "another advert is on screen";

// Decides which formats may pay: RaiseReward refuses the others, and EndShow skips the reward step
// for them.
bool IsRewarded(PrimaryAdFormat format) {
  return format == PrimaryAdFormat::Rewarded || format == PrimaryAdFormat::RewardedInterstitial;
}

}  // namespace

// ---- the adverts

class SimulatedPrimaryNetwork::SimulatedAd final
    : public FullScreenAd,
      public std::enable_shared_from_this<SimulatedAd> {
 public:
  SimulatedAd(std::shared_ptr<Link> link, PrimaryAdFormat format, std::string response)
      : link_(std::move(link)), format_(format), response_(std::move(response)) {}

  PrimaryAdFormat Format() const override { return format_; }
  bool CanShowAd() const override {
    // Read afresh on each call, because the pointer turns null when the network is destroyed while
    // the game still holds the advert.
    auto* network = link_->network.load();
    return network != nullptr && network->CanShow(*this);
  }
  void Show(RewardCallback on_reward) override {
    // Passes a shared pointer, since the network keeps the advert in on_screen_ for the length of
    // the show even if the game lets go of its own reference.
    if (auto* network = link_->network.load())
      network->Show(shared_from_this(), std::move(on_reward));
  }
  void Destroy() override {
    if (auto* network = link_->network.load()) network->Destroy(*this);
  }
  // Needs no lock: the text is const and set at construction, so it can also be read after the
  // network has gone.
  std::string ResponseInfo() const override { return response_; }

  // Guarded by the network's lock.
  bool shown = false;
  // Only ever set, never cleared: like shown and expired, it rules the advert out for good, and
  // the game has to load another.
  bool destroyed = false;
  bool expired = false;

 private:
  // Shared ownership keeps the Link itself alive for as long as an advert can still look at it.
  const std::shared_ptr<Link> link_;
  const PrimaryAdFormat format_;
  const std::string response_;
};

// A banner handle whose calls forward to the network, which guards and changes its flags. Unlike a
// full-screen advert it exists before its first load, can be loaded repeatedly, and reports
// outcomes through its subscriptions instead of a load callback.
class SimulatedPrimaryNetwork::SimulatedBanner final
    : public BannerView,
      public std::enable_shared_from_this<SimulatedBanner> {
 public:
  explicit SimulatedBanner(std::shared_ptr<Link> link) : link_(std::move(link)) {}

  void LoadAd(const PrimaryAdRequest& request) override {
    if (auto* network = link_->network.load()) network->LoadBanner(shared_from_this(), request);
  }
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
  void Destroy() override {
    if (auto* network = link_->network.load()) network->Destroy(*this);
  }

  // Guarded by the network's lock.
  std::string unit_id;
  // Set by the first successful load and not reset by a later failed one, so a failed refresh
  // leaves the banner loaded.
  bool loaded = false;
  bool hidden = false;
  bool destroyed = false;

 private:
  void SetVisible(bool visible) {
    if (auto* network = link_->network.load()) network->SetBannerVisible(*this, visible);
  }
  const std::shared_ptr<Link> link_;
};

// ---- life

SimulatedPrimaryNetwork::SimulatedPrimaryNetwork(AdSimulation mode, AdEventThread thread)
    : mode_(mode),
      thread_(mode == AdSimulation::Auto ? AdEventThread::Worker : thread),
      link_(std::make_shared<Link>()) {
  // Set before the constructor ends, so each advert or banner made from this link finds the
  // network.
  link_->network = this;
  // Auto always gets a worker, because the initialiser list overrides the thread argument for that
  // mode. The worker calls DeliverNext, which touches the queue and the lock, so it is created
  // after them.
  if (thread_ == AdEventThread::Worker) worker_ = MakeTaskRunner([this] { return DeliverNext(); });
}

SimulatedPrimaryNetwork::~SimulatedPrimaryNetwork() {
  // Cleared first, so that an advert or banner called from here on finds null and does nothing.
  link_->network = nullptr;
  worker_.reset();  // before the state its calls use
}

// ---- what the game asks

void SimulatedPrimaryNetwork::SetiOSAppPauseOnBackground(bool pause) {
  std::lock_guard lock(mutex_);
  asked_.ios_pause_on_background = pause;
}

// Keeps one callback: a second call before completion replaces the first. Two calls also schedule
// two events, but the later one finds initialised_ set and raises nothing. None mode completes
// initialisation too; only its loads fail.
void SimulatedPrimaryNetwork::Initialize(std::function<void()> on_complete) {
  std::lock_guard lock(mutex_);
  ++asked_.initialize_calls;
  on_initialized_ = std::move(on_complete);
  if (mode_ != AdSimulation::Manual) Schedule(kInitDelay, [this] { RaiseInitialized(); });
}

void SimulatedPrimaryNetwork::LoadInterstitial(const std::string& unit_id,
                                               const PrimaryAdRequest& request,
                                               LoadCallback on_loaded) {
  Load(PrimaryAdFormat::Interstitial, unit_id, request, std::nullopt, std::move(on_loaded), {});
}

void SimulatedPrimaryNetwork::LoadRewarded(const std::string& unit_id,
                                           const PrimaryAdRequest& request,
                                           LoadCallback on_loaded) {
  Load(PrimaryAdFormat::Rewarded, unit_id, request, std::nullopt, std::move(on_loaded), {});
}

void SimulatedPrimaryNetwork::LoadRewardedInterstitial(const std::string& unit_id,
                                                       const PrimaryAdRequest& request,
                                                       LoadCallback on_loaded) {
  Load(PrimaryAdFormat::RewardedInterstitial, unit_id, request, std::nullopt, std::move(on_loaded),
       {});
}

void SimulatedPrimaryNetwork::LoadAppOpen(const std::string& unit_id, ScreenOrientation orientation,
                                          const PrimaryAdRequest& request, LoadCallback on_loaded) {
  // The one format that records an orientation; the other loads pass nullopt.
  Load(PrimaryAdFormat::AppOpen, unit_id, request, orientation, std::move(on_loaded), {});
}

// Makes the new banner the one that LiveBanner, and so the opened and closed events, refer to. A
// banner created earlier stays usable by whoever holds it, and its waiting loads still settle,
// since each load carries its own banner pointer.
std::shared_ptr<BannerView> SimulatedPrimaryNetwork::CreateBanner(const std::string& unit_id,
                                                                  BannerSize size,
                                                                  BannerPosition position) {
  auto banner = std::make_shared<SimulatedBanner>(link_);
  std::lock_guard lock(mutex_);
  asked_.banners.push_back({unit_id, size, position});
  banner->unit_id = unit_id;
  banner_ = banner;
  return banner;
}

// Gives an empty string for a format outside the table, and an empty id is one that Load fails in
// Auto and None modes.
std::string SimulatedPrimaryNetwork::TestUnitId(PrimaryAdFormat format) const {
  for (const auto& [value, id] : kTestUnitIds) {
    if (value == format) return id;
  }
  return {};
}

// Keys count up from 1 and are not reused after removal, so a stale key cannot remove someone
// else's listener. The map is ordered by key, which makes RaiseAppState call listeners in the
// order they were added.
int SimulatedPrimaryNetwork::AddAppStateListener(std::function<void(AppState)> listener) {
  std::lock_guard lock(mutex_);
  const int key = next_listener_key_++;
  app_state_listeners_[key] = std::move(listener);
  return key;
}

// An unknown key is ignored. A call already queued for the worker holds its own copy of the
// listener and still runs.
void SimulatedPrimaryNetwork::RemoveAppStateListener(int key) {
  std::lock_guard lock(mutex_);
  app_state_listeners_.erase(key);
}

// The common path of the five formats. Full-screen loads bring a callback and an empty banner
// pointer, banner loads the reverse. The request is recorded and queued under one lock, so Asked
// and WaitingLoads never see half of it; in Manual mode it then waits for a Raise call.
void SimulatedPrimaryNetwork::Load(PrimaryAdFormat format, const std::string& unit_id,
                                   const PrimaryAdRequest& request,
                                   std::optional<ScreenOrientation> orientation,
                                   LoadCallback on_loaded, std::weak_ptr<SimulatedBanner> banner) {
  std::lock_guard lock(mutex_);
  asked_.loads.push_back({format, unit_id, request.keywords, orientation});
  waiting_.push_back({format, unit_id, std::move(on_loaded), std::move(banner)});
  ScheduleLoadOutcome(format, unit_id);
}

// Chooses the outcome now, from the state at the time of the request. A load asked for before
// initialisation fails at the next Update, even if initialisation completes before that event
// runs.
void SimulatedPrimaryNetwork::ScheduleLoadOutcome(PrimaryAdFormat format,
                                                  const std::string& unit_id) {
  if (mode_ == AdSimulation::Manual) return;
  // Even a delay of 0 goes through the schedule, so the game's callback does not run inside its
  // own Load call, where the lock is held.
  const auto fail = [this, format](double delay, const char* message) {
    Schedule(delay, [this, format, message] { RaiseLoadFailed(format, message); });
  };
  if (!initialised_) {
    fail(0, kNotInitialised);
  } else if (unit_id.empty()) {
    fail(0, kNoUnitId);
  } else if (mode_ == AdSimulation::None) {
    fail(kLoadDelay, kNoFill);
  } else {
    // The event carries only the format; TakeWaiting picks the load it settles when the event is
    // raised.
    Schedule(kLoadDelay, [this, format] { RaiseLoaded(format); });
  }
}

// Looks only at the advert's own state, not at the screen. It can therefore be true while another
// advert is showing, and Show will then still fail.
bool SimulatedPrimaryNetwork::CanShow(const SimulatedAd& ad) const {
  std::lock_guard lock(mutex_);
  return !WhyNotShowable(ad);
}

// The order decides which reason is reported: an advert that was shown and then destroyed gives
// kDestroyed.
std::optional<std::string> SimulatedPrimaryNetwork::WhyNotShowable(const SimulatedAd& ad) const {
  if (ad.destroyed) return kDestroyed;
  if (ad.shown) return kAlreadyShown;
  if (ad.expired) return kExpired;
  return std::nullopt;
}

// Either puts the advert on screen or reports why not. The failure handler is copied under the
// lock but delivered after it: Deliver may take the same non-recursive mutex, and a handler run
// here may call the network again.
void SimulatedPrimaryNetwork::Show(const std::shared_ptr<SimulatedAd>& ad,
                                   RewardCallback on_reward) {
  std::function<void(const PrimaryAdError&)> failed;
  PrimaryAdError error;
  {
    std::lock_guard lock(mutex_);
    // Recorded before the checks, so refused shows count as asked for too.
    asked_.shows.push_back(ad->Format());
    std::optional<std::string> why = WhyNotShowable(*ad);
    // Comes second, so an advert that could not be shown anyway reports its own reason rather than
    // the busy screen.
    if (!why && on_screen_) why = kOnScreen;
    if (!why) {
      // Stays set after the show ends, which is what limits an advert to one successful show.
      ad->shown = true;
      on_screen_ = OnScreen{ad, std::move(on_reward)};
      if (mode_ == AdSimulation::Auto) {
        const PrimaryAdFormat format = ad->Format();
        // The impression follows only if the open still found an advert of this format on screen;
        // a show ended before the next Update raises neither.
        Schedule(0, [this, format] {
          if (RaiseOpened(format)) RaiseImpression(format);
        });
        // Marked as belonging to the show so that EndShowLocked can drop it. Otherwise, with one
        // advert shown at 10 s and closed at 12 s, and another shown at 13 s, the first one's
        // event at 15 s would end the second after 2 s instead of 5.
        Schedule(
            kWatchTime, [this] { EndShow(/*watched=*/true); }, /*ends_show=*/true);
      }
      return;
    }
    failed = ad->Subscriptions().failed_to_show;
    error.message = *why;
  }
  if (failed) Deliver([failed, error] { failed(error); });
}

// Only marks the advert. If it is on screen it stays there, held by on_screen_, and its show still
// has to be ended by a close or a show failure.
void SimulatedPrimaryNetwork::Destroy(SimulatedAd& ad) {
  std::lock_guard lock(mutex_);
  asked_.destroyed.push_back(ad.Format());
  ad.destroyed = true;
}

// Reads the unit id under the lock, then lets go before calling Load, which takes the same mutex.
// The banner is stored as a weak pointer, so a waiting load does not keep it alive.
void SimulatedPrimaryNetwork::LoadBanner(const std::shared_ptr<SimulatedBanner>& banner,
                                         const PrimaryAdRequest& request) {
  std::string unit_id;
  {
    std::lock_guard lock(mutex_);
    unit_id = banner->unit_id;
  }
  Load(PrimaryAdFormat::Banner, unit_id, request, std::nullopt, {}, banner);
}

// Kept apart from loaded, so hiding a banner before its load arrives works: it loads but stays
// invisible until Show.
void SimulatedPrimaryNetwork::SetBannerVisible(SimulatedBanner& banner, bool visible) {
  std::lock_guard lock(mutex_);
  banner.hidden = !visible;
}

void SimulatedPrimaryNetwork::Destroy(SimulatedBanner& banner) {
  std::lock_guard lock(mutex_);
  banner.destroyed = true;
}

// ---- time

void SimulatedPrimaryNetwork::Schedule(double delay, std::function<void()> raise, bool of_show) {
  // The caller holds the lock; events_ has none of its own use here without it.
  events_.Schedule(delay, std::move(raise), of_show);
}

// Takes the due events under the lock but runs them without it, since the Raise calls lock for
// themselves. An event scheduled by one of them, even with delay 0, waits for the next Update. The
// worker is drained before the main-thread tasks run, so tasks posted by this frame's callbacks
// run in this frame.
void SimulatedPrimaryNetwork::Update(double now) {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    due = events_.TakeDue(now);
  }
  for (const auto& raise : due) raise();
  WaitUntilIdle();
  main_thread_.RunPending();
}

void SimulatedPrimaryNetwork::WaitUntilIdle() {
  if (worker_) worker_->Drain();
}

// ---- events

void SimulatedPrimaryNetwork::Deliver(std::function<void()> call) {
  // On this path the callback runs inside the Raise call, before it returns. Callers must have
  // released mutex_ on either path: here the callback may need it, and below it is locked again.
  if (thread_ == AdEventThread::Caller) {
    call();
    return;
  }
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(call));
  worker_->Wake();  // under the lock: a wait for idleness never misses what was queued
}

bool SimulatedPrimaryNetwork::DeliverNext() {
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return false;
    // Moved out and removed before it runs, so a callback that queues more work finds a consistent
    // queue and no lock held.
    call = std::move(queue_.front());
    queue_.erase(queue_.begin());
  }
  call();
  call = nullptr;  // what it holds goes here, outside the lock
  return true;
}

// New loads join at the back, so the first match is the oldest. With rewarded A, a banner and
// rewarded B waiting, taking a rewarded load removes A and leaves the banner and B in order.
std::optional<SimulatedPrimaryNetwork::WaitingLoad> SimulatedPrimaryNetwork::TakeWaiting(
    PrimaryAdFormat format) {
  const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                               [format](const WaitingLoad& w) { return w.format == format; });
  if (it == waiting_.end()) return std::nullopt;
  WaitingLoad load = std::move(*it);
  waiting_.erase(it);
  return load;
}

bool SimulatedPrimaryNetwork::RaiseInitialized() {
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    if (!on_initialized_ || initialised_) return false;
    // Set before the callback is delivered, so loads the game starts from inside it count as made
    // after initialisation.
    initialised_ = true;
    call = std::move(on_initialized_);
  }
  Deliver(std::move(call));
  return true;
}

// Settles the oldest waiting load of the format with success. True means a load was taken, even if
// its banner has gone or has no subscriber and so nothing is delivered.
bool SimulatedPrimaryNetwork::RaiseLoaded(PrimaryAdFormat format) {
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    std::optional<WaitingLoad> load = TakeWaiting(format);
    if (!load) return false;
    if (format == PrimaryAdFormat::Banner) {
      const auto banner = load->banner.lock();
      if (!banner || banner->destroyed) return true;  // the load went with its banner
      banner->loaded = true;
      call = banner->Subscriptions().loaded;
    } else {
      // The counter rises only for full-screen adverts that load, so response texts are unique
      // within one network: the first reads "simulated response 1 for" and then the unit id.
      auto ad = std::make_shared<SimulatedAd>(
          link_, format,
          "simulated response " + std::to_string(++served_) + " for " + load->unit_id);
      // A weak pointer, so Expire can find the advert without keeping it alive; a later load of
      // the same format takes its place.
      last_loaded_[format] = ad;
      // The lambda owns the advert until delivery; after that it lives only as long as the game
      // keeps it or it is on screen.
      call = [on_loaded = std::move(load->on_loaded), ad] { on_loaded(ad, std::nullopt); };
    }
  }
  if (call) Deliver(std::move(call));
  return true;
}

bool SimulatedPrimaryNetwork::RaiseLoadFailed(PrimaryAdFormat format, const std::string& message) {
  const PrimaryAdError error{message};
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    std::optional<WaitingLoad> load = TakeWaiting(format);
    if (!load) return false;
    if (format == PrimaryAdFormat::Banner) {
      const auto banner = load->banner.lock();
      // The load has already been taken from the queue, so this counts as raised although nobody
      // is told.
      if (!banner || banner->destroyed) return true;
      if (auto failed = banner->Subscriptions().failed_to_load) {
        call = [failed, error] { failed(error); };
      }
    } else {
      call = [on_loaded = std::move(load->on_loaded), error] { on_loaded(nullptr, error); };
    }
  }
  if (call) Deliver(std::move(call));
  return true;
}

bool SimulatedPrimaryNetwork::RaiseLoadedEmpty(PrimaryAdFormat format) {
  // Banner loads have no load callback to hand an empty result to, so they are turned away before
  // one is taken from the queue.
  if (format == PrimaryAdFormat::Banner) return false;
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    std::optional<WaitingLoad> load = TakeWaiting(format);
    if (!load) return false;
    call = [on_loaded = std::move(load->on_loaded)] { on_loaded(nullptr, std::nullopt); };
  }
  Deliver(std::move(call));
  return true;
}

std::shared_ptr<SimulatedPrimaryNetwork::SimulatedAd> SimulatedPrimaryNetwork::OnScreenAd(
    PrimaryAdFormat format) const {
  return on_screen_ && on_screen_->ad->Format() == format ? on_screen_->ad : nullptr;
}

std::shared_ptr<SimulatedPrimaryNetwork::SimulatedBanner> SimulatedPrimaryNetwork::LiveBanner()
    const {
  return banner_ && !banner_->destroyed ? banner_ : nullptr;
}

// Clears the screen and hands the finished show back, so the caller can still read the advert's
// subscriptions. A different format on screen is left alone.
std::optional<SimulatedPrimaryNetwork::OnScreen> SimulatedPrimaryNetwork::EndShowLocked(
    PrimaryAdFormat format) {
  if (!OnScreenAd(format)) return std::nullopt;
  events_.DropShowEvents();
  return std::exchange(on_screen_, std::nullopt);
}

// Shared by events that leave the show running. pick runs under the lock, so it may only select or
// wrap a handler, not call one. The result is true once an advert is found, whether or not anybody
// subscribed.
bool SimulatedPrimaryNetwork::RaiseOnScreen(
    PrimaryAdFormat format,
    const std::function<std::function<void()>(const FullScreenAdEvents&)>& pick) {
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    const auto ad = OnScreenAd(format);
    if (!ad) return false;
    call = pick(ad->Subscriptions());
  }
  if (call) Deliver(std::move(call));
  return true;
}

bool SimulatedPrimaryNetwork::RaiseOpened(PrimaryAdFormat format) {
  if (format != PrimaryAdFormat::Banner) {
    return RaiseOnScreen(format, [](const FullScreenAdEvents& e) { return e.opened; });
  }
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    const auto banner = LiveBanner();
    if (!banner) return false;
    call = banner->Subscriptions().opened;
  }
  if (call) Deliver(std::move(call));
  return true;
}

bool SimulatedPrimaryNetwork::RaiseClosed(PrimaryAdFormat format) {
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    if (format == PrimaryAdFormat::Banner) {
      const auto banner = LiveBanner();
      if (!banner) return false;
      call = banner->Subscriptions().closed;
    } else {
      // The screen is emptied before the closed event goes out, so a handler can show the next
      // advert straight away.
      const std::optional<OnScreen> ended = EndShowLocked(format);
      if (!ended) return false;
      call = ended->ad->Subscriptions().closed;
    }
  }
  if (call) Deliver(std::move(call));
  return true;
}

// Ends the show without a closed event. A banner gives false, since it is never held in
// on_screen_.
bool SimulatedPrimaryNetwork::RaiseShowFailed(PrimaryAdFormat format, const std::string& message) {
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    const std::optional<OnScreen> ended = EndShowLocked(format);
    if (!ended) return false;
    if (auto failed = ended->ad->Subscriptions().failed_to_show) {
      call = [failed, error = PrimaryAdError{message}] { failed(error); };
    }
  }
  if (call) Deliver(std::move(call));
  return true;
}

bool SimulatedPrimaryNetwork::RaiseImpression(PrimaryAdFormat format) {
  return RaiseOnScreen(format, [](const FullScreenAdEvents& e) { return e.impression; });
}

bool SimulatedPrimaryNetwork::RaiseClicked(PrimaryAdFormat format) {
  return RaiseOnScreen(format, [](const FullScreenAdEvents& e) { return e.clicked; });
}

bool SimulatedPrimaryNetwork::RaisePaid(PrimaryAdFormat format, const PrimaryAdValue& value) {
  // Capturing value by reference is enough here because pick runs before RaiseOnScreen returns;
  // the inner lambda copies it, as the worker may run that one later.
  return RaiseOnScreen(format, [&value](const FullScreenAdEvents& e) -> std::function<void()> {
    // Without this check the wrapper would count as a callback and throw bad_function_call when it
    // called the empty handler.
    if (!e.paid) return {};
    return [paid = e.paid, value] { paid(value); };
  });
}

// Leaves the advert on screen, so a reward can be raised before the close, and more than once.
bool SimulatedPrimaryNetwork::RaiseReward(PrimaryAdFormat format, const PrimaryReward& reward) {
  if (!IsRewarded(format)) return false;
  std::function<void()> call;
  {
    std::lock_guard lock(mutex_);
    if (!OnScreenAd(format)) return false;
    if (auto on_reward = on_screen_->on_reward) {
      call = [on_reward, reward] { on_reward(reward); };
    }
  }
  if (call) Deliver(std::move(call));
  return true;
}

// Fails if no advert of the format was loaded, if the last one has been released, or if it is
// already shown, destroyed or expired. Expiring the same advert twice therefore gives true, then
// false.
bool SimulatedPrimaryNetwork::Expire(PrimaryAdFormat format) {
  std::lock_guard lock(mutex_);
  const auto it = last_loaded_.find(format);
  const auto ad = it == last_loaded_.end() ? nullptr : it->second.lock();
  if (!ad || WhyNotShowable(*ad)) return false;
  ad->expired = true;
  return true;
}

bool SimulatedPrimaryNetwork::RaiseAppState(AppState state) {
  std::vector<std::function<void(AppState)>> listeners;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [key, listener] : app_state_listeners_) listeners.push_back(listener);
  }
  // Works on the copy with the lock released, so a listener may add or remove listeners without
  // disturbing this loop.
  for (auto& listener : listeners) {
    Deliver([listener, state] { listener(state); });
  }
  return !listeners.empty();
}

bool SimulatedPrimaryNetwork::EndShow(bool watched) {
  const std::optional<PrimaryAdFormat> format = Showing();
  if (!format) return false;
  // The reward must come first: closing empties on_screen_, which holds the reward callback. In
  // between the lock is free, as each Raise call takes it for itself.
  if (watched && IsRewarded(*format)) RaiseReward(*format, kWatchedReward);
  return RaiseClosed(*format);
}

std::optional<PrimaryAdFormat> SimulatedPrimaryNetwork::Showing() const {
  std::lock_guard lock(mutex_);
  if (!on_screen_) return std::nullopt;
  return on_screen_->ad->Format();
}

// ---- what tests, the driver and the window read

SimulatedPrimaryNetwork::Requests SimulatedPrimaryNetwork::Asked() const {
  std::lock_guard lock(mutex_);
  return asked_;
}

SimulatedPrimaryNetwork::BannerState SimulatedPrimaryNetwork::Banner() const {
  std::lock_guard lock(mutex_);
  const auto banner = LiveBanner();
  if (!banner) return {};
  // A loaded banner that was hidden reads as existing, loaded and not visible; one that is shown
  // but not yet loaded is not visible either.
  return {true, banner->loaded, banner->loaded && !banner->hidden};
}

bool SimulatedPrimaryNetwork::Initialised() const {
  std::lock_guard lock(mutex_);
  return initialised_;
}

std::vector<PrimaryAdFormat> SimulatedPrimaryNetwork::WaitingLoads() const {
  std::lock_guard lock(mutex_);
  std::vector<PrimaryAdFormat> formats;
  for (const WaitingLoad& w : waiting_) formats.push_back(w.format);
  return formats;
}

}  // namespace pa
