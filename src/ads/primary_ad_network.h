#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pa {

class MainThreadExecutor;

// The primary advertising network as the game sees it: initialise, then load adverts of
// five formats by unit id and show them. Every load result and advert event comes back
// through a callback that may run on a thread of the network.

enum class PrimaryAdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// "banner", "interstitial", "rewarded", "rewarded_interstitial", "app_open".
std::string_view FormatName(PrimaryAdFormat format);
bool ParsePrimaryAdFormat(std::string_view word, PrimaryAdFormat& format);

struct PrimaryAdError {
  std::string message;
};

// What an advert earned: a value in micro-units of the currency.
struct PrimaryAdValue {
  std::int64_t micros = 0;
  std::string currency_code;
};

struct PrimaryReward {
  std::string type;
  double amount = 0;
};

struct PrimaryAdRequest {
  std::vector<std::string> keywords;
};

enum class ScreenOrientation { Portrait, Landscape };

enum class AppState { Foreground, Background };
// "Foreground" or "Background".
std::string_view AppStateName(AppState state);

// A value that a network thread and the game thread both store and read, taken whole under
// a lock (advert references, event subscriptions).
template <class T>
class Locked {
 public:
  void Set(T value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }
  T Get() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  // Stores empty and hands back what was there.
  T Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(value_, T{});
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};

// The events of one full-screen advert. Only those subscribed are raised.
struct FullScreenAdEvents {
  std::function<void(const PrimaryAdValue&)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const PrimaryAdError&)> failed_to_show;
};

using RewardCallback = std::function<void(const PrimaryReward&)>;

// A loaded interstitial, rewarded, rewarded-interstitial or app-open advert. The network
// owns it; the game keeps a reference until it asks for the next one.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual PrimaryAdFormat Format() const = 0;
  // Loaded, not yet shown, not destroyed and not expired.
  virtual bool CanShowAd() const = 0;
  // on_reward is called when the player earns the reward of a rewarded format.
  virtual void Show(RewardCallback on_reward) = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  // Replaces the subscriptions; any thread.
  void Subscribe(FullScreenAdEvents events) { events_.Set(std::move(events)); }
  FullScreenAdEvents Subscriptions() const { return events_.Get(); }

 private:
  Locked<FullScreenAdEvents> events_;
};

struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const PrimaryAdError&)> failed_to_load;
  std::function<void()> opened;
  std::function<void()> closed;
};

// A banner's size: anchored adaptive for the current orientation at a width in design
// pixels, or as wide as the screen.
struct BannerSize {
  static constexpr int kFullWidth = -1;
  int width = kFullWidth;
};

enum class BannerPosition { Top, Bottom };

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const PrimaryAdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  void Subscribe(BannerEvents events) { events_.Set(std::move(events)); }
  BannerEvents Subscriptions() const { return events_.Get(); }

 private:
  Locked<BannerEvents> events_;
};

class PrimaryAdNetwork {
 public:
  // The advert, or null with the error (or with none, when the network gave neither).
  using LoadCallback =
      std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<PrimaryAdError> error)>;

  virtual ~PrimaryAdNetwork() = default;

  // iOS only: pause the app while a full-screen advert shows.
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  // on_complete may run on a thread of the network.
  virtual void Initialize(std::function<void()> on_complete) = 0;
  // Where a callback hands work to the game thread; the app runs it once per frame.
  virtual MainThreadExecutor& MainThread() = 0;

  virtual void LoadInterstitial(const std::string& unit_id, const PrimaryAdRequest& request,
                                LoadCallback on_loaded) = 0;
  virtual void LoadRewarded(const std::string& unit_id, const PrimaryAdRequest& request,
                            LoadCallback on_loaded) = 0;
  virtual void LoadRewardedInterstitial(const std::string& unit_id, const PrimaryAdRequest& request,
                                        LoadCallback on_loaded) = 0;
  virtual void LoadAppOpen(const std::string& unit_id, ScreenOrientation orientation,
                           const PrimaryAdRequest& request, LoadCallback on_loaded) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit_id, BannerSize size,
                                                   BannerPosition position) = 0;

  // The network's own test unit id of each format, for test mode.
  virtual std::string TestUnitId(PrimaryAdFormat format) const = 0;

  // The app-state notifier: listeners hear every move to the foreground or background,
  // possibly on a thread of the network. Add returns the key that removes the listener.
  virtual int AddAppStateListener(std::function<void(AppState)> listener) = 0;
  virtual void RemoveAppStateListener(int key) = 0;
};

}  // namespace pa
