#pragma once

#include "platform/settings_store.h"

// Every key the app keeps in the settings store.
namespace pa::keys {

inline constexpr const char* kCredit = "DuVi01_Credit";          // the one authoritative balance
inline constexpr const char* kTrainLightCnt = "TrainLight_Cnt";  // Little Mary train countdown
inline constexpr const char* kAdsCnt01 = "Ads_cnt01";            // Little Mary rounds to the bonus
inline constexpr const char* kAdsCnt = "Ads_cnt";                // poker hands to the next advert
inline constexpr const char* kMy5PKType = "My5PK_Type";          // poker hand-type counters
// The poker round in progress from its deal until it is settled (poker/stored_poker_round.h).
inline constexpr const char* kRound5PK = "Round_5PK";
// The Little Mary round in progress from its stake until it is settled
// (little_mary/stored_ma_li_round.h).
inline constexpr const char* kRoundMaLi = "Round_MaLi";

// The statistics page's figures per machine: rounds, credits staked and won, the biggest
// win, and how often each result kind came (counts joined by ",").
inline constexpr const char* kStatsMaLiRounds = "Stats_MaLi_Rounds";
inline constexpr const char* kStatsMaLiStaked = "Stats_MaLi_Staked";
inline constexpr const char* kStatsMaLiWon = "Stats_MaLi_Won";
inline constexpr const char* kStatsMaLiBiggestWin = "Stats_MaLi_BiggestWin";
inline constexpr const char* kStatsMaLiKinds = "Stats_MaLi_Kinds";
inline constexpr const char* kStats5PKRounds = "Stats_5PK_Rounds";
inline constexpr const char* kStats5PKStaked = "Stats_5PK_Staked";
inline constexpr const char* kStats5PKWon = "Stats_5PK_Won";
inline constexpr const char* kStats5PKBiggestWin = "Stats_5PK_BiggestWin";
inline constexpr const char* kStats5PKHandTypes = "Stats_5PK_HandTypes";
// The poker coach's score, for the last poker visit and overall: holds chosen at a DRAW,
// those not the best, the hands played with them, and the value given up per unit bet in
// ten-thousandths.
inline constexpr const char* kStatsCoachVisitDecisions = "Stats_Coach_Visit_Decisions";
inline constexpr const char* kStatsCoachVisitNotBest = "Stats_Coach_Visit_NotBest";
inline constexpr const char* kStatsCoachVisitHands = "Stats_Coach_Visit_Hands";
inline constexpr const char* kStatsCoachVisitGivenUp = "Stats_Coach_Visit_GivenUp";
inline constexpr const char* kStatsCoachDecisions = "Stats_Coach_Decisions";
inline constexpr const char* kStatsCoachNotBest = "Stats_Coach_NotBest";
inline constexpr const char* kStatsCoachHands = "Stats_Coach_Hands";
inline constexpr const char* kStatsCoachGivenUp = "Stats_Coach_GivenUp";

// Each machine's last rounds for the history page: a JSON list of rounds, oldest first.
inline constexpr const char* kHistoryMaLi = "History_MaLi";
inline constexpr const char* kHistory5PK = "History_5PK";

// The player's own settings (the settings page): the language chosen ("system", "zh-TW" or
// "en"), sound on (1) or off (0), the volume in percent, and the game speed (game steps a
// drawn frame: 1, 2 or 4). Until one is chosen, its default holds.
inline constexpr const char* kSettingsLanguage = "Settings_Language";
inline constexpr const char* kSettingsSoundOn = "Settings_SoundOn";
inline constexpr const char* kSettingsVolume = "Settings_Volume";
inline constexpr const char* kSettingsSpeed = "Settings_Speed";
// The poker coach's trainer mode and auto-hold: on (1) or off (0).
inline constexpr const char* kSettingsTrainer = "Settings_Trainer";
inline constexpr const char* kSettingsAutoHold = "Settings_AutoHold";

// The type each key holds; a stored value of another type is kept aside when loading.
inline const SettingTypes& Types() {
  static const SettingTypes types = {
      {kCredit, SettingType::Int},
      {kTrainLightCnt, SettingType::Int},
      {kAdsCnt01, SettingType::Int},
      {kAdsCnt, SettingType::Int},
      {kMy5PKType, SettingType::String},
      {kRound5PK, SettingType::String},
      {kRoundMaLi, SettingType::String},
      {kStatsMaLiRounds, SettingType::Int},
      {kStatsMaLiStaked, SettingType::Int},
      {kStatsMaLiWon, SettingType::Int},
      {kStatsMaLiBiggestWin, SettingType::Int},
      {kStatsMaLiKinds, SettingType::String},
      {kStats5PKRounds, SettingType::Int},
      {kStats5PKStaked, SettingType::Int},
      {kStats5PKWon, SettingType::Int},
      {kStats5PKBiggestWin, SettingType::Int},
      {kStats5PKHandTypes, SettingType::String},
      {kStatsCoachVisitDecisions, SettingType::Int},
      {kStatsCoachVisitNotBest, SettingType::Int},
      {kStatsCoachVisitHands, SettingType::Int},
      {kStatsCoachVisitGivenUp, SettingType::Int},
      {kStatsCoachDecisions, SettingType::Int},
      {kStatsCoachNotBest, SettingType::Int},
      {kStatsCoachHands, SettingType::Int},
      {kStatsCoachGivenUp, SettingType::Int},
      {kSettingsLanguage, SettingType::String},
      {kSettingsSoundOn, SettingType::Int},
      {kSettingsVolume, SettingType::Int},
      {kSettingsSpeed, SettingType::Int},
      {kSettingsTrainer, SettingType::Int},
      {kSettingsAutoHold, SettingType::Int},
  };
  return types;
}

}  // namespace pa::keys
