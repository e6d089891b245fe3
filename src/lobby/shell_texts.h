#pragma once

#include "shell/bilingual_text.h"

// What the loading screen and the lobby show.
namespace pa::shell_text {

inline constexpr BilingualText kLoading{"載入中...", "Loading..."};

inline constexpr BilingualText kLobbyTitle{"口袋遊樂場", "Pocket Arcade"};
inline constexpr BilingualText kCreditsTitle{"目前點數", "Credits"};
inline constexpr BilingualText kFreeCredits{"看影片 +300 點", "Watch Ad +300"};
inline constexpr BilingualText kPolicy{"隱私權政策", "Privacy Policy"};
inline constexpr BilingualText kMoreGames{"更多遊戲", "More Games"};
inline constexpr BilingualText kOtherGame{"下載新遊戲", "Our New Game"};
inline constexpr BilingualText kQuit{"離開遊戲", "Quit"};
// Shown for a moment when a link button is pressed.
inline constexpr BilingualText kOpeningLink{"正在開啟連結…", "Opening the link…"};

// The free-credit messages of the lobby.
inline constexpr BilingualText kNoAdVideo{"目前無廣告!!\n\n並請開啟手機網路！",
                                          "Sorry！No Ad Video. \n\nPlease try again later!"};
inline constexpr const char* kOk = "OK";
// Followed by the new balance; the same in both languages.
inline constexpr const char* kPaidPrefix = "+ 300 \n\n$：";

}  // namespace pa::shell_text
