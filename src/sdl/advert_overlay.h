#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace pa {

class SceneRenderer;
struct ViewMapping;

// What an advert network has on screen, as the overlay shows it.
struct AdvertOnScreen {
  bool primary = false;   // which network shows it
  bool rewarded = false;  // a reward comes when it is watched to the end
  double watch_seconds = 0;
};

// One simulated advert network as the overlay sees it.
class AdvertScreen {
 public:
  virtual ~AdvertScreen() = default;
  virtual std::optional<AdvertOnScreen> Showing() const = 0;
  // The player closed or skipped the advert before its end.
  virtual void Close() = 0;
  virtual bool BannerVisible() const { return false; }
};

// The simulated adverts drawn over the game: a full-window overlay while a network shows
// an advert (saying it is simulated, counting down, with a close button for an
// interstitial and a skip button for a rewarded one, whose reward needs the whole watch),
// and a banner strip along the bottom of the window while a banner is visible, for which
// the game's view makes room. Both take the pointer events aimed at them.
class AdvertOverlay {
 public:
  void Add(std::unique_ptr<AdvertScreen> screen) { screens_.push_back(std::move(screen)); }

  // Notes when an advert came on screen; call once a frame with the game clock.
  void Update(double now);
  void Draw(SceneRenderer& renderer, const ViewMapping& mapping, bool chinese);
  // The window pixels the banner takes at the bottom (0 without a banner).
  float BannerHeight(int window_height) const;
  // The strip kept for the banner at the bottom whether one shows or not, so the game does
  // not move when one loads.
  static float ReservedHeight(int window_height);
  // A pointer event at a window point; true when the overlay took it.
  bool PointerDown(Vec2 window_point, const ViewMapping& mapping);
  bool PointerUp(Vec2 window_point, const ViewMapping& mapping);

  bool ShowsAdvert() const { return Current() != nullptr; }
  // Changes whenever what the overlay draws changes.
  std::uint64_t StateFingerprint() const;
  // The button's rect in window pixels while an advert is shown (for tests).
  Rect ButtonRect(const ViewMapping& mapping) const;

 private:
  struct Shown {
    AdvertScreen* screen;
    AdvertOnScreen advert;
  };
  std::optional<Shown> CurrentAdvert() const;
  AdvertScreen* Current() const;
  Rect BannerRect(Vec2 window) const;
  bool InBanner(Vec2 window_point) const;

  std::vector<std::unique_ptr<AdvertScreen>> screens_;
  const AdvertScreen* seen_ = nullptr;  // the screen whose advert the countdown runs for
  double shown_since_ = 0;
  double now_ = 0;
  Vec2 window_;  // the window's size when last drawn
  bool pressed_ = false;
};

}  // namespace pa
