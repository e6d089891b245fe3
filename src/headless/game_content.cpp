#include "headless/game_content.h"

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/app_open_ad_manager.h"
#include "headless/dump_sections.h"
#include "platform/resources.h"
#include "shell/gs_data.h"

namespace pa {

void RegisterGameResources(Resources& /*resources*/) {
  // One call per game folder, e.g. RegisterShellResources(resources).
}

void ResetProcessRecords() {
  static constexpr void (*kResets[])() = {
      &GsData::reset, &AdNetInfo::reset,        &VideoAdsInfo::reset,
      &Ads::reset,    &AppOpenAdManager::reset,
  };
  for (auto reset : kResets) reset();
}

void RegisterGameDumpSections(DumpSections& /*sections*/) {
  // One Set per machine section, e.g. sections.Set("little_mary", DumpLittleMary), and per
  // flow, e.g. sections.Set("flows.Play5PK", DumpPlay5PKFlow).
}

}  // namespace pa
