#pragma once

#include <atomic>
#include <cstdint>

namespace pa {

// Game-wide state shared by every screen.
struct GsData {
  // The balance as the lobby and the poker machine see it.
  static inline std::int32_t MyCoins = 1000;
  // 0 Traditional Chinese, 1 English.
  static inline std::int32_t LanguageMode = 0;
  // Alternates the advert on the way out of Little Mary; read by the advert mailbox dump too.
  static inline std::atomic<bool> IsNeedOutShowAD = true;

  static void reset();
};

}  // namespace pa
