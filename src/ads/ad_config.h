#pragma once

#include <string>

namespace pa {

// The secondary advert network's account: game ids and placement ids per platform, and
// the test flag passed at initialisation.
struct SecondaryAdConfig {
  std::string game_id_android;
  std::string game_id_ios;
  std::string interstitial_android;
  std::string interstitial_ios;
  std::string rewarded_android;
  std::string rewarded_ios;
  bool test_mode = false;

  friend bool operator==(const SecondaryAdConfig&, const SecondaryAdConfig&) = default;
};

// The primary advert network's account: unit ids per format and platform, the two app ids,
// the one keyword every request carries, and the test flag (test mode requests the
// network's own test units instead).
struct PrimaryAdConfig {
  std::string app_id_android;
  std::string app_id_ios;
  std::string banner_android;
  std::string banner_ios;
  std::string interstitial_android;
  std::string interstitial_ios;
  std::string rewarded_android;
  std::string rewarded_ios;
  std::string rewarded_interstitial_android;
  std::string rewarded_interstitial_ios;
  std::string app_open_android;
  std::string app_open_ios;
  std::string request_keyword;
  bool test_mode = false;

  friend bool operator==(const PrimaryAdConfig&, const PrimaryAdConfig&) = default;
};

// The built-in accounts (the values of config/pocket-arcade.json).
SecondaryAdConfig DefaultSecondaryAdConfig();
PrimaryAdConfig DefaultPrimaryAdConfig();

}  // namespace pa
