#pragma once

#include "ads/mailbox_word.h"
#include "ads/mailbox_words.h"

namespace pa {

// Mailboxes between the screens and the primary advert controller. "" is idle.
struct AdNetInfo {
  static inline MailboxWord IsAdInterstitial;
  static inline MailboxWord IsAdInterstitial_Close;
  static inline MailboxWord IsHandleAdLoaded;
  static inline MailboxWord IsVideoLoaded;
  static inline MailboxWord IsVideoShowed;
  static inline MailboxWord BannerCmd;
  static inline MailboxWord Rew_IsHandleAdLoaded;
  static inline MailboxWord Rew_IsAdInterstitial;
  static inline MailboxWord Rew_IsAdInterstitial_Close;
  static inline MailboxWord Rew_IsAdInterstitial_Showed;
  static inline MailboxWord AdOpen_Err;

  static void reset();
};

// The outcome mailbox of the secondary advert network.
struct VideoAdsInfo {
  static inline MailboxWord Ads_Flow{words::kNothing};

  static void reset();
};

}  // namespace pa
