#pragma once

#include <string>

#include "sdl/advert_overlay.h"

namespace pa {

class SimulatedPrimaryNetwork;
class SimulatedSecondaryNetwork;
struct SecondaryAdConfig;
struct SimulatedAdNetworks;

// The simulated primary network on screen: its full-screen formats (rewarded and
// rewarded-interstitial adverts pay a reward) and its banner.
class PrimaryAdvertScreen final : public AdvertScreen {
 public:
  explicit PrimaryAdvertScreen(SimulatedPrimaryNetwork& network) : network_(network) {}

  std::optional<AdvertOnScreen> Showing() const override;
  void Close() override;
  bool BannerVisible() const override;

 private:
  SimulatedPrimaryNetwork& network_;
};

// The simulated secondary network on screen: the placement it shows is a rewarded video
// when it is one of the rewarded placements, an interstitial otherwise.
class SecondaryAdvertScreen final : public AdvertScreen {
 public:
  SecondaryAdvertScreen(SimulatedSecondaryNetwork& network, std::string rewarded_android,
                        std::string rewarded_ios)
      : network_(network),
        rewarded_android_(std::move(rewarded_android)),
        rewarded_ios_(std::move(rewarded_ios)) {}

  std::optional<AdvertOnScreen> Showing() const override;
  void Close() override;

 private:
  SimulatedSecondaryNetwork& network_;
  std::string rewarded_android_;
  std::string rewarded_ios_;
};

// Puts both simulated networks on the overlay; the secondary's rewarded placements come from
// its account.
void AddAdvertScreens(AdvertOverlay& overlay, SimulatedAdNetworks& networks,
                      const SecondaryAdConfig& secondary);

}  // namespace pa
