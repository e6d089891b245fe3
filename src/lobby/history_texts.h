#pragma once

#include "shell/bilingual_text.h"

// What the history page shows.
namespace pa::history_text {

inline constexpr BilingualText kTitle{"遊戲記錄", "History"};
// The statistics page's button that opens it.
inline constexpr BilingualText kOpen{"記錄", "History"};
inline constexpr BilingualText kNoRounds{"尚無記錄", "No rounds yet"};
// Which round is on show: "Round 1 of 3, newest first"; a round too long for one view
// goes on, marked "(2/2)".
inline constexpr BilingualText kRoundLead{"第 ", "Round "};
inline constexpr BilingualText kRoundOf{" 局，共 ", " of "};
inline constexpr BilingualText kRoundTail{" 局（新到舊）", ", newest first"};
inline constexpr BilingualText kPartOpen{"（", " ("};
inline constexpr BilingualText kPartClose{"）", ")"};
inline constexpr BilingualText kStake{"押分", "Stake"};
inline constexpr BilingualText kWin{"贏分", "Win"};
inline constexpr BilingualText kNewer{"較新", "Newer"};
inline constexpr BilingualText kOlder{"較舊", "Older"};
inline constexpr BilingualText kMachine{"換機台", "Machine"};
inline constexpr BilingualText kClose{"關閉", "Close"};

}  // namespace pa::history_text
