#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/app_open_ad_manager.h"
#include "platform/record_set.h"

namespace pa {
namespace {

TEST(Mailboxes, StartValuesIncludeNothingForTheSecondaryFlow) {
  {
    const ScopedRecords played;
    AdNetInfo::Get().IsVideoShowed = "Show_Ok";
    VideoAdsInfo::Get().Ads_Flow = "";
    Ads::Shared().Ads_mode = "Coins";
    AppOpenAdManager::Instance().ShowAdIfAvailable();  // 99: nothing is loaded
    ASSERT_EQ(AppOpenAdManager::Instance().IsShowIngAd(), 99);
  }
  const ScopedRecords fresh;
  EXPECT_EQ(AdNetInfo::Get().IsVideoShowed.Get(), "");
  EXPECT_EQ(AdNetInfo::Get().AdOpen_Err.Get(), "");
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "nothing");
  EXPECT_EQ(Ads::Shared().Ads_mode.Get(), "");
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
