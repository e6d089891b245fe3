#pragma once

#include "ads/mailbox_word.h"
#include "ads/mailbox_words.h"
#include "platform/record_fields.h"

namespace pa {

// Mailboxes between the screens and the primary advert controller, one set a game. "" is idle.
struct AdNetInfo {
#define PA_AD_NET_INFO_FIELDS(X)                  \
  X(MailboxWord, IsAdInterstitial, "")            \
  X(MailboxWord, IsAdInterstitial_Close, "")      \
  X(MailboxWord, IsHandleAdLoaded, "")            \
  X(MailboxWord, IsVideoLoaded, "")               \
  X(MailboxWord, IsVideoShowed, "")               \
  X(MailboxWord, BannerCmd, "")                   \
  X(MailboxWord, Rew_IsHandleAdLoaded, "")        \
  X(MailboxWord, Rew_IsAdInterstitial, "")        \
  X(MailboxWord, Rew_IsAdInterstitial_Close, "")  \
  X(MailboxWord, Rew_IsAdInterstitial_Showed, "") \
  X(MailboxWord, AdOpen_Err, "")

  PA_AD_NET_INFO_FIELDS(PA_DECLARE_RECORD_FIELD)

  // The current game's.
  static AdNetInfo& Get() { return GameRecords().Get<AdNetInfo>(); }

  // Calls visit(name, word) for every mailbox, in order.
  template <class Visit>
  void VisitDumpedFields(Visit visit) const {
    PA_AD_NET_INFO_FIELDS(PA_VISIT_RECORD_FIELD)
  }
};

// The outcome mailbox of the secondary advert network.
struct VideoAdsInfo {
#define PA_VIDEO_ADS_INFO_FIELDS(X) X(MailboxWord, Ads_Flow, words::kNothing)

  PA_VIDEO_ADS_INFO_FIELDS(PA_DECLARE_RECORD_FIELD)

  static VideoAdsInfo& Get() { return GameRecords().Get<VideoAdsInfo>(); }

  template <class Visit>
  void VisitDumpedFields(Visit visit) const {
    PA_VIDEO_ADS_INFO_FIELDS(PA_VISIT_RECORD_FIELD)
  }
};

}  // namespace pa
