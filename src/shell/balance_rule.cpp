/*
 * Writes the player's coins to the settings store and raises a balance that has run too low.
 */
#include "shell/balance_rule.h"

#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {

void StoreBalance() {
  SettingsStore& store = GameStore();
  store.SetInt(keys::kCredit, GsData::Get().MyCoins);
  store.Save();
}

void RefillLowBalance() {
  // Exactly 100 is kept and nothing is written; 99 becomes 1000.
  if (GsData::Get().MyCoins >= kLowestKeptCredit) return;
  GsData::Get().MyCoins = kStartCredit;
  StoreBalance();
}

}  // namespace pa
