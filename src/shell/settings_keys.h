#pragma once

// Every key the app keeps in the settings store.
namespace pa::keys {

inline constexpr const char* kCredit = "DuVi01_Credit";          // the one authoritative balance
inline constexpr const char* kTrainLightCnt = "TrainLight_Cnt";  // Little Mary train countdown
inline constexpr const char* kAdsCnt01 = "Ads_cnt01";            // Little Mary rounds to the bonus
inline constexpr const char* kAdsCnt = "Ads_cnt";                // poker hands to the next advert
inline constexpr const char* kMy5PKType = "My5PK_Type";          // poker hand-type counters

}  // namespace pa::keys
