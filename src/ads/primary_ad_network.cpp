/*
 * Maps advert formats and app states to text. One table serves both directions, so the name of a
 * listed format parses back to that format.
 */
#include "ads/primary_ad_network.h"

#include <utility>

#include "ads/mailbox_words.h"

namespace pa {
namespace {

constexpr std::pair<PrimaryAdFormat, std::string_view> kFormatNames[] = {
    {PrimaryAdFormat::Banner, "banner"},
    {PrimaryAdFormat::Interstitial, "interstitial"},
    {PrimaryAdFormat::Rewarded, "rewarded"},
    {PrimaryAdFormat::RewardedInterstitial, "rewarded_interstitial"},
    {PrimaryAdFormat::AppOpen, "app_open"},
};

}  // namespace

std::string_view FormatName(PrimaryAdFormat format) {
  for (const auto& [value, name] : kFormatNames) {
    if (value == format) return name;
  }
  return "unknown";
}

// The match is exact and case-sensitive: "app_open" gives AppOpen, while "App_Open" returns false
// and leaves format untouched.
bool ParsePrimaryAdFormat(std::string_view word, PrimaryAdFormat& format) {
  for (const auto& [value, name] : kFormatNames) {
    if (name == word) {
      format = value;
      return true;
    }
  }
  return false;
}

std::string_view AppStateName(AppState state) {
  return state == AppState::Foreground ? words::kForeground : words::kBackground;
}

}  // namespace pa
