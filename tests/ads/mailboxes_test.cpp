#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/app_open_ad_manager.h"

namespace pa {
namespace {

TEST(Mailboxes, StartValuesIncludeNothingForTheSecondaryFlow) {
  AdNetInfo::IsVideoShowed = "Show_Ok";
  VideoAdsInfo::Ads_Flow = "";
  Ads::Ads_mode = "Coins";
  AppOpenAdManager::Instance().ShowAdIfAvailable();  // 99: nothing is loaded
  ASSERT_EQ(AppOpenAdManager::Instance().IsShowIngAd(), 99);
  AdNetInfo::reset();
  VideoAdsInfo::reset();
  Ads::reset();
  AppOpenAdManager::reset();
  EXPECT_EQ(AdNetInfo::IsVideoShowed.Get(), "");
  EXPECT_EQ(AdNetInfo::AdOpen_Err.Get(), "");
  EXPECT_EQ(VideoAdsInfo::Ads_Flow.Get(), "nothing");
  EXPECT_EQ(Ads::Ads_mode.Get(), "");
  EXPECT_EQ(AppOpenAdManager::Instance().IsShowIngAd(), 0);
}

// Real concurrency: only where the build has threads.
#if PA_THREADS
// An advert callback on another thread and the game thread both store whole words; a reader
// must only ever see one of the words written, never a torn mix.
TEST(Mailboxes, WordsAreStoredAndReadWhole) {
  MailboxWord word("Yes");
  const std::vector<std::string> words = {"Yes", "Show", "Opened", "Closed", ""};
  std::thread writer([&] {
    for (int i = 0; i < 20000; ++i) word = words[i % words.size()];
  });
  for (int i = 0; i < 20000; ++i) {
    const std::string seen = word.Get();
    ASSERT_NE(std::find(words.begin(), words.end(), seen), words.end()) << seen;
  }
  writer.join();
  EXPECT_TRUE(word == "");
}

#endif  // PA_THREADS

}  // namespace
}  // namespace pa
