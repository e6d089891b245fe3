/*
 * Adds the secondary controller on first enabling and publishes it through a static pointer, which
 * reset returns to null.
 */
#include "ads/ads.h"

#include "ads/video_ads_401.h"
#include "platform/game_object.h"

namespace pa {

Ads::Ads(SecondaryAdNetwork& network, SecondaryAdConfig config)
    : network_(network), config_(std::move(config)) {}

void Ads::OnFirstEnabled() { MyVideoADS = Object().AddComponent<VideoADS_401>(network_, config_); }

void Ads::reset() { PA_ADS_FIELDS(PA_RESET_RECORD_FIELD) }

}  // namespace pa
