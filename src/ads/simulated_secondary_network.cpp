/*
 * Plays an advert network on the game's own clock. Initialize, Load and Show record the request,
 * keep the listener and schedule an outcome; Update takes what has fallen due and runs the Raise
 * methods, which all go through Dispatch. Dispatch changes the state under mutex_, then calls the
 * listener directly or queues the call for the worker, which runs DeliverNext. No listener is
 * called with mutex_ held, so it may call back into the network. Where both locks are needed,
 * delivery_mutex_ is taken before mutex_.
 */
#include "ads/simulated_secondary_network.h"

#include <algorithm>
#include <utility>

namespace pa {
namespace {

constexpr std::pair<std::string_view, AdSimulation> kModeWords[] = {
    {"manual", AdSimulation::Manual},
    {"auto", AdSimulation::Auto},
    {"none", AdSimulation::None},
};

constexpr const char* kSecondaryNotInitialised = "the network is not initialised";
constexpr const char* kSecondaryNoFill = "no advert fills this placement";
constexpr const char* kNotLoaded = "no advert is loaded for this placement";
constexpr const char* kSecondaryOnScreen = "another advert is on screen";

}  // namespace

// The match is exact and case-sensitive: "auto" gives Auto, while "Auto" and an empty word give
// nullopt.
std::optional<AdSimulation> ParseAdSimulation(std::string_view word) {
  for (const auto& [name, value] : kModeWords) {
    if (name == word) return value;
  }
  return std::nullopt;
}

SimulatedSecondaryNetwork::SimulatedSecondaryNetwork(AdSimulation mode, AdEventThread thread)
    : mode_(mode), thread_(mode == AdSimulation::Auto ? AdEventThread::Worker : thread) {
  // Made in the body, once the locks and the queue that DeliverNext uses exist. Without a worker
  // the pointer stays null and WaitUntilIdle returns at once.
  if (thread_ == AdEventThread::Worker) worker_ = MakeTaskRunner([this] { return DeliverNext(); });
}

// The worker goes first, before the state its events use.
SimulatedSecondaryNetwork::~SimulatedSecondaryNetwork() { worker_.reset(); }

// ---- what the game asks

void SimulatedSecondaryNetwork::Initialize(const std::string& game_id, bool test_mode,
                                           SecondaryInitListener* listener) {
  std::lock_guard lock(mutex_);
  asked_.game_id = game_id;
  asked_.test_mode = test_mode;
  ++asked_.initialize_calls;
  init_listener_ = listener;
  // None initialises just as Auto does; only its loads fail. In Manual the request is merely
  // recorded until RaiseInitialized or RaiseInitFailed is called.
  if (mode_ != AdSimulation::Manual) Schedule(kInitDelay, [this] { RaiseInitialized(); });
}

void SimulatedSecondaryNetwork::Load(const std::string& placement_id,
                                     SecondaryLoadListener* listener) {
  std::lock_guard lock(mutex_);
  asked_.loads.push_back(placement_id);
  load_listener_ = listener;
  if (mode_ == AdSimulation::Manual) return;
  // Whether the network is initialised is judged now, not when the event falls due. The refusal is
  // scheduled even with no delay, because raising it here would lock mutex_ a second time.
  if (!initialised_) {
    Schedule(0, [this, placement_id] {
      RaiseLoadFailed(placement_id, SecondaryLoadError::NotInitialised, kSecondaryNotInitialised);
    });
  } else if (mode_ == AdSimulation::None) {
    Schedule(kLoadDelay, [this, placement_id] {
      RaiseLoadFailed(placement_id, SecondaryLoadError::NoFill, kSecondaryNoFill);
    });
  } else {
    // The placement counts as loaded only when the event is raised: a Load made at time 0.5 falls
    // due at 1.5, and a Show before then fails with NotReady.
    Schedule(kLoadDelay, [this, placement_id] { RaiseLoaded(placement_id); });
  }
}

void SimulatedSecondaryNetwork::Show(const std::string& placement_id,
                                     SecondaryShowListener* listener) {
  std::lock_guard lock(mutex_);
  asked_.shows.push_back(placement_id);
  show_listener_ = listener;
  if (mode_ == AdSimulation::Manual) {
    // Manual mode needs no earlier load; the placement stays on screen until a raised completion
    // or failure, or EndShow, ends it.
    showing_ = placement_id;
    return;
  }
  const auto fail = [this, &placement_id](SecondaryShowError error, const char* message) {
    Schedule(
        0, [this, placement_id, error, message] { RaiseShowFailed(placement_id, error, message); });
  };
  // Tested before loaded_ is touched, so a show refused because another is running does not use up
  // its load.
  if (showing_) {
    fail(SecondaryShowError::AlreadyShowing, kSecondaryOnScreen);
  } else if (loaded_.erase(placement_id) == 0) {
    fail(SecondaryShowError::NotReady, kNotLoaded);
  } else {
    showing_ = placement_id;
    // Both events carry the show mark so that ending the show early drops them. For a Show at time
    // 2, the start is due at 2 and the completion at 7; one Update past both still raises the
    // start first.
    Schedule(
        0, [this, placement_id] { RaiseShowStart(placement_id); }, /*of_show=*/true);
    Schedule(
        kWatchTime,
        [this, placement_id] {
          RaiseShowComplete(placement_id, SecondaryShowCompletion::Completed);
        },
        /*of_show=*/true);
  }
}

void SimulatedSecondaryNetwork::Forget(const SecondaryInitListener* init,
                                       const SecondaryLoadListener* load,
                                       const SecondaryShowListener* show) {
  // Waits for an event that is running now, then drops every one still to come.
  std::lock_guard delivery(delivery_mutex_);
  std::lock_guard lock(mutex_);
  if (init_listener_ == init) init_listener_ = nullptr;
  if (load_listener_ == load) load_listener_ = nullptr;
  if (show_listener_ == show) show_listener_ = nullptr;
  // Slots and queue hold the same interface pointers, so addresses can be compared even for an
  // object that implements several listeners. Timed events are left in place: Dispatch finds the
  // slot null and raises nothing.
  std::erase_if(queue_, [&](const Queued& q) {
    return q.listener == init || q.listener == load || q.listener == show;
  });
}

// ---- time

void SimulatedSecondaryNetwork::Schedule(double delay, std::function<void()> raise, bool of_show) {
  events_.Schedule(delay, std::move(raise), of_show);
}

void SimulatedSecondaryNetwork::Update(double now) {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // The due events are moved out under the lock and run after its release, since each one locks
    // mutex_ again in Dispatch. Whatever a listener schedules meanwhile, even with no delay, waits
    // for a later Update.
    due = events_.TakeDue(now);
  }
  for (const auto& raise : due) raise();
  WaitUntilIdle();
}

void SimulatedSecondaryNetwork::WaitUntilIdle() {
  if (worker_) worker_->Drain();
}

// ---- events

template <class Listener>
bool SimulatedSecondaryNetwork::Dispatch(Listener* SimulatedSecondaryNetwork::*slot,
                                         const std::function<void()>& effect,
                                         std::function<void(Listener&)> call) {
  if (thread_ == AdEventThread::Worker) {
    std::lock_guard lock(mutex_);
    Listener* listener = this->*slot;
    if (listener == nullptr) return false;
    // The state changes when the event is raised, not when it is delivered, so Showing may already
    // be empty while the completion is still queued. With no listener the effect is skipped too.
    if (effect) effect();
    queue_.push_back({listener, [listener, call = std::move(call)] { call(*listener); }});
    worker_->Wake();
    return true;
  }
  std::lock_guard delivery(delivery_mutex_);
  Listener* listener = nullptr;
  {
    std::lock_guard lock(mutex_);
    listener = this->*slot;
    if (listener == nullptr) return false;
    if (effect) effect();
  }
  // Only the delivery lock is held here: Forget on another thread waits for the call to end, while
  // the listener itself can still call Load or Show.
  call(*listener);
  return true;
}

bool SimulatedSecondaryNetwork::DeliverNext() {
  // Forget takes the delivery lock before the state lock; so does the worker.
  std::lock_guard delivery(delivery_mutex_);
  Queued item;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return false;  // Forget may have taken what was there
    // One event per slice, taken from the front, keeps the order of raising. mutex_ is released
    // before the call, so the listener can raise or request more.
    item = std::move(queue_.front());
    queue_.erase(queue_.begin());
  }
  item.call();
  return true;
}

bool SimulatedSecondaryNetwork::RaiseInitialized() {
  return Dispatch<SecondaryInitListener>(
      &SimulatedSecondaryNetwork::init_listener_, [this] { initialised_ = true; },
      [](SecondaryInitListener& l) { l.OnInitializationComplete(); });
}

bool SimulatedSecondaryNetwork::RaiseInitFailed(SecondaryInitError error,
                                                const std::string& message) {
  return Dispatch<SecondaryInitListener>(
      &SimulatedSecondaryNetwork::init_listener_, {},
      [=](SecondaryInitListener& l) { l.OnInitializationFailed(error, message); });
}

bool SimulatedSecondaryNetwork::RaiseLoaded(const std::string& placement_id) {
  // The effect runs before Dispatch returns and may capture by reference; the listener call may
  // run later on the worker, so it copies its arguments.
  return Dispatch<SecondaryLoadListener>(
      &SimulatedSecondaryNetwork::load_listener_, [&] { loaded_.insert(placement_id); },
      [=](SecondaryLoadListener& l) { l.OnUnitLoaded(placement_id); });
}

bool SimulatedSecondaryNetwork::RaiseLoadFailed(const std::string& placement_id,
                                                SecondaryLoadError error,
                                                const std::string& message) {
  return Dispatch<SecondaryLoadListener>(
      &SimulatedSecondaryNetwork::load_listener_, {},
      [=](SecondaryLoadListener& l) { l.OnUnitFailedToLoad(placement_id, error, message); });
}

bool SimulatedSecondaryNetwork::RaiseShowFailed(const std::string& placement_id,
                                                SecondaryShowError error,
                                                const std::string& message) {
  const auto effect = [&] {
    // A refused second show must not end the one on screen, which may have the same placement:
    // showing "a" and asking for "a" again leaves the first running.
    if (error != SecondaryShowError::AlreadyShowing) EndShowLocked(placement_id);
  };
  return Dispatch<SecondaryShowListener>(
      &SimulatedSecondaryNetwork::show_listener_, effect,
      [=](SecondaryShowListener& l) { l.OnShowFailure(placement_id, error, message); });
}

bool SimulatedSecondaryNetwork::RaiseShowStart(const std::string& placement_id) {
  return Dispatch<SecondaryShowListener>(
      &SimulatedSecondaryNetwork::show_listener_, {},
      [=](SecondaryShowListener& l) { l.OnShowStart(placement_id); });
}

bool SimulatedSecondaryNetwork::RaiseShowClick(const std::string& placement_id) {
  return Dispatch<SecondaryShowListener>(
      &SimulatedSecondaryNetwork::show_listener_, {},
      [=](SecondaryShowListener& l) { l.OnShowClick(placement_id); });
}

bool SimulatedSecondaryNetwork::RaiseShowComplete(const std::string& placement_id,
                                                  SecondaryShowCompletion completion) {
  return Dispatch<SecondaryShowListener>(
      &SimulatedSecondaryNetwork::show_listener_, [&] { EndShowLocked(placement_id); },
      [=](SecondaryShowListener& l) { l.OnShowComplete(placement_id, completion); });
}

void SimulatedSecondaryNetwork::EndShowLocked(const std::string& placement_id) {
  // An event for another placement leaves the current show alone. Otherwise the pending show
  // events go as well, so an advert skipped after 2 seconds does not complete again at 5.
  if (showing_ != placement_id) return;
  showing_.reset();
  events_.DropShowEvents();
}

bool SimulatedSecondaryNetwork::EndShow(SecondaryShowCompletion completion) {
  // Showing copies the placement and releases mutex_, which RaiseShowComplete then locks for
  // itself.
  std::optional<std::string> placement = Showing();
  return placement && RaiseShowComplete(*placement, completion);
}

std::optional<std::string> SimulatedSecondaryNetwork::Showing() const {
  std::lock_guard lock(mutex_);
  return showing_;
}

SimulatedSecondaryNetwork::Requests SimulatedSecondaryNetwork::Asked() const {
  // Returns a copy made under the lock, so the caller can read it while further requests arrive.
  std::lock_guard lock(mutex_);
  return asked_;
}

}  // namespace pa
