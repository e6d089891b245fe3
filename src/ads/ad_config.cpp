/*
 * Supplies the built-in advert settings as plain data, one function per network. Each call builds
 * a new struct, so a caller can change its copy without touching the defaults.
 */
#include "ads/ad_config.h"

namespace pa {

SecondaryAdConfig DefaultSecondaryAdConfig() {
  return {
      .game_id_android = "pa-arcade-android-01",
      .game_id_ios = "pa-arcade-ios-01",
      .interstitial_android = "pa_interstitial_android",
      .interstitial_ios = "pa_interstitial_ios",
      .rewarded_android = "pa_rewarded_android",
      .rewarded_ios = "pa_rewarded_ios",
      .test_mode = false,
  };
}

PrimaryAdConfig DefaultPrimaryAdConfig() {
  // Designated initialisers must keep the order in which the struct declares its fields. A string
  // field left out would compile and simply be empty, so a new field needs its entry here too.
  return {
      .app_id_android = "pa-primary-app-android-01",
      .app_id_ios = "pa-primary-app-ios-01",
      .banner_android = "pa_primary_banner_android",
      .banner_ios = "pa_primary_banner_ios",
      .interstitial_android = "pa_primary_interstitial_android",
      .interstitial_ios = "pa_primary_interstitial_ios",
      .rewarded_android = "pa_primary_rewarded_android",
      .rewarded_ios = "pa_primary_rewarded_ios",
      .rewarded_interstitial_android = "pa_primary_rewarded_interstitial_android",
      .rewarded_interstitial_ios = "pa_primary_rewarded_interstitial_ios",
      .app_open_android = "pa_primary_app_open_android",
      .app_open_ios = "pa_primary_app_open_ios",
      .request_keyword = "arcade-game",
      .test_mode = false,
  };
}

}  // namespace pa
