#include "ads/ad_net_info.h"

namespace pa {

void AdNetInfo::reset() {
  for (MailboxWord* word :
       {&IsAdInterstitial, &IsAdInterstitial_Close, &IsHandleAdLoaded, &IsVideoLoaded,
        &IsVideoShowed, &BannerCmd, &Rew_IsHandleAdLoaded, &Rew_IsAdInterstitial,
        &Rew_IsAdInterstitial_Close, &Rew_IsAdInterstitial_Showed, &AdOpen_Err}) {
    *word = "";
  }
}

void VideoAdsInfo::reset() { Ads_Flow = words::kNothing; }

}  // namespace pa
