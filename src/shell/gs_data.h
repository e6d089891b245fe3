#pragma once

#include <atomic>
#include <cstdint>

#include "platform/record_fields.h"
#include "shell/balance_rule.h"

namespace pa {

// Game-wide state shared by every screen of one game.
struct GsData {
#define PA_GS_DATA_FIELDS(X)                                                               \
  /* The balance as the lobby and the poker machine see it. */                             \
  X(std::int32_t, MyCoins, kStartCredit)                                                   \
  /* 0 Traditional Chinese, 1 English. */                                                  \
  X(std::int32_t, LanguageMode, 0)                                                         \
  /* Alternates the advert on the way out of Little Mary; read by the mailbox dump too. */ \
  X(std::atomic<bool>, IsNeedOutShowAD, true)

  PA_GS_DATA_FIELDS(PA_DECLARE_RECORD_FIELD)

  // The current game's.
  static GsData& Get() { return GameRecords().Get<GsData>(); }
};

}  // namespace pa
