/*
 * Holds the page's captions as Chinese and English pairs, with the two plain strings that its code
 * shares. They are inline constants, so the header can be included in several sources without
 * defining them twice.
 */
#pragma once

#include "shell/bilingual_text.h"

// What the statistics page shows.
namespace pa::statistics_text {

inline constexpr BilingualText kTitle{"遊戲統計", "Statistics"};
inline constexpr BilingualText kRounds{"遊戲局數", "Rounds played"};
inline constexpr BilingualText kStaked{"總押分", "Credits staked"};
inline constexpr BilingualText kWon{"總贏分", "Credits won"};
inline constexpr BilingualText kReturn{"回報率", "Return"};
inline constexpr BilingualText kBiggestWin{"最大贏分", "Biggest win"};
// Each coach row shows two figures in one label, and this header is what tells the player which is
// which.
inline constexpr BilingualText kCoach{"撲克教練（本次 / 全部）", "Poker coach (visit / all)"};
inline constexpr BilingualText kDecisions{"換牌決定", "Holds chosen"};
inline constexpr BilingualText kNotBest{"非最佳保留", "Holds not the best"};
// The Chinese caption also says that the figure is per credit staked; the English one leaves that
// out.
inline constexpr BilingualText kGivenUp{"每 100 手少得（每押 1 分）", "Given up per 100 hands"};
inline constexpr BilingualText kBack{"返回", "Back"};
inline constexpr BilingualText kReset{"重設", "Reset"};
inline constexpr BilingualText kResetQuestion{"是否清除所有統計？", "Clear all statistics?"};
inline constexpr BilingualText kNo{"否", "No"};
inline constexpr BilingualText kYes{"是", "Yes"};
// The return before anything was staked.
inline constexpr const char* kNoReturn = "-";
// The dialog mode whose GO clears the figures.
inline constexpr const char* kModeReset = "StatsReset";

}  // namespace pa::statistics_text
