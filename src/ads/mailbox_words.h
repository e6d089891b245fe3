/*
 * Gives writers and readers of the advert mailboxes one shared spelling, since the words are
 * compared as plain text. The views refer to string literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

// The words the advert mailboxes hold, each spelled once.
namespace pa::words {

// AdNetInfo
inline constexpr std::string_view kYes = "Yes";
inline constexpr std::string_view kShow = "Show";
inline constexpr std::string_view kOpened = "Opened";
inline constexpr std::string_view kClosed = "Closed";
// Not interchangeable with kClosed: comparison is exact, so "Close" does not match "Closed".
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kFailed = "Failed";
inline constexpr std::string_view kShowOk = "Show_Ok";
inline constexpr std::string_view kLoad = "Load";
inline constexpr std::string_view kHide = "Hide";
// AppStateName returns this word or the next, and the app-state listener stores it in AdOpen_Err.
inline constexpr std::string_view kForeground = "Foreground";
inline constexpr std::string_view kBackground = "Background";

// VideoAdsInfo.Ads_Flow
inline constexpr std::string_view kNothing = "nothing";
inline constexpr std::string_view kVideoShowAds = "Video_ShowAds";
inline constexpr std::string_view kShowRewardAds = "ShowRewardAds";
inline constexpr std::string_view kVideoShowAdsOk = "Video_ShowAds_OK";
inline constexpr std::string_view kVideoShowAdsSkipped = "Video_ShowAds_Skipped";
inline constexpr std::string_view kShowAdsOk = "ShowAds_OK";

// Ads.Ads_mode
inline constexpr std::string_view kCoins = "Coins";

}  // namespace pa::words
