#pragma once

#include <atomic>

namespace pa {

// The app-open advert manager. NowShowStep tells how the last show went:
// 0 none yet, 1 started, 2 full screen, 3 dismissed, 4 failed to go full screen,
// 99 asked for with no fresh advert, 999 the last load failed.
class AppOpenAdManager {
 public:
  static inline std::atomic<int> NowShowStep = 0;
  static int IsShowIngAd() { return NowShowStep.load(); }

  static void reset();
};

}  // namespace pa
