/*
 * Adds the secondary controller on first enable, handing it the network and configuration kept
 * since construction.
 */
#include "ads/ads.h"

#include "ads/video_ads_401.h"
#include "platform/game_object.h"

namespace pa {

Ads::Ads(SecondaryAdNetwork& network, SecondaryAdConfig config)
    : network_(network), config_(std::move(config)) {}

void Ads::OnFirstEnabled() {
  Shared().MyVideoADS = Object().AddComponent<VideoADS_401>(network_, config_);
}

}  // namespace pa
