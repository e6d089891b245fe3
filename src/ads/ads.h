#pragma once

#include "ads/mailbox_word.h"

namespace pa {

class VideoADS_401;

// Holder of the secondary advert controller and of the marker that a screen asked for a
// rewarded video to pay a reward ("Coins").
struct Ads {
  static inline VideoADS_401* MyVideoADS = nullptr;
  static inline MailboxWord Ads_mode;

  static void reset();
};

}  // namespace pa
