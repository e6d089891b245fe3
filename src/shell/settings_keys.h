#pragma once

#include "platform/settings_store.h"

// Every key the app keeps in the settings store.
namespace pa::keys {

inline constexpr const char* kCredit = "DuVi01_Credit";          // the one authoritative balance
inline constexpr const char* kTrainLightCnt = "TrainLight_Cnt";  // Little Mary train countdown
inline constexpr const char* kAdsCnt01 = "Ads_cnt01";            // Little Mary rounds to the bonus
inline constexpr const char* kAdsCnt = "Ads_cnt";                // poker hands to the next advert
inline constexpr const char* kMy5PKType = "My5PK_Type";          // poker hand-type counters

// The type each key holds; a stored value of another type is kept aside when loading.
inline const SettingTypes& Types() {
  static const SettingTypes types = {
      {kCredit, SettingType::Int},       {kTrainLightCnt, SettingType::Int},
      {kAdsCnt01, SettingType::Int},     {kAdsCnt, SettingType::Int},
      {kMy5PKType, SettingType::String},
  };
  return types;
}

}  // namespace pa::keys
