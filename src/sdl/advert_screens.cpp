/*
 * Lets the overlay poll the simulated networks through one interface: each adapter asks its
 * network what is showing, turns that into an AdvertOnScreen, and ends the show when the player
 * closes it early. The adapters keep references only, so the networks must outlive the overlay
 * that AddAdvertScreens fills.
 */
#include "sdl/advert_screens.h"

#include "ads/simulated_ad_networks.h"
#include "ads/simulated_primary_network.h"
#include "ads/simulated_secondary_network.h"
#include "app/game_config.h"

namespace pa {

std::optional<AdvertOnScreen> PrimaryAdvertScreen::Showing() const {
  const auto format = network_.Showing();
  // A banner is no full-screen advert, so it counts as nothing showing here and reaches the
  // overlay through BannerVisible.
  if (!format || *format == PrimaryAdFormat::Banner) return std::nullopt;
  const bool rewarded =
      *format == PrimaryAdFormat::Rewarded || *format == PrimaryAdFormat::RewardedInterstitial;
  return AdvertOnScreen{true, rewarded, SimulatedPrimaryNetwork::kWatchTime};
}

void PrimaryAdvertScreen::Close() { network_.EndShow(false); }

bool PrimaryAdvertScreen::BannerVisible() const { return network_.Banner().visible; }

std::optional<AdvertOnScreen> SecondaryAdvertScreen::Showing() const {
  const auto placement = network_.Showing();
  if (!placement) return std::nullopt;
  // Either platform's rewarded placement matches, whichever one the game runs on.
  const bool rewarded = *placement == rewarded_android_ || *placement == rewarded_ios_;
  return AdvertOnScreen{false, rewarded, SimulatedSecondaryNetwork::kWatchTime};
}

void SecondaryAdvertScreen::Close() { network_.EndShow(SecondaryShowCompletion::Skipped); }

void AddAdvertScreens(AdvertOverlay& overlay, SimulatedAdNetworks& networks,
                      const SecondaryAdConfig& secondary) {
  overlay.Add(std::make_unique<PrimaryAdvertScreen>(networks.primary));
  overlay.Add(std::make_unique<SecondaryAdvertScreen>(
      networks.secondary, secondary.rewarded_android, secondary.rewarded_ios));
}

}  // namespace pa
