#include "shell/balance_rule.h"

#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {

void StoreBalance() {
  SettingsStore& store = GameStore();
  store.SetInt(keys::kCredit, GsData::MyCoins);
  store.Save();
}

void RefillLowBalance() {
  if (GsData::MyCoins >= kLowestKeptCredit) return;
  GsData::MyCoins = kStartCredit;
  StoreBalance();
}

}  // namespace pa
