/*
 * Reads both flags through the pointer that Ads shares, giving JSON null while it is unset.
 */
#include "ads/secondary_ad_dump.h"

#include "ads/ads.h"
#include "ads/video_ads_401.h"

namespace pa {

nlohmann::ordered_json DumpSecondaryReadiness(Scene& /*scene*/) {
  const VideoADS_401* ads = Ads::Shared().MyVideoADS;
  if (ads == nullptr) return nullptr;
  return {{"I_IsReady", ads->IsReady()}, {"R_IsReady", ads->IsReadyShow()}};
}

}  // namespace pa
