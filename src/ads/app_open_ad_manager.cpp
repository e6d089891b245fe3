#include "ads/app_open_ad_manager.h"

namespace pa {

void AppOpenAdManager::reset() { NowShowStep = 0; }

}  // namespace pa
