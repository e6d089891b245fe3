#include "ads/ads.h"

namespace pa {

void Ads::reset() {
  MyVideoADS = nullptr;
  Ads_mode = "";
}

}  // namespace pa
