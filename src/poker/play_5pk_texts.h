#pragma once

#include <string>
#include <string_view>

#include "shell/bilingual_text.h"
#include "shell/gs_data.h"

namespace pa::poker_text {

using Bilingual = BilingualText;

// The machine's name on its lobby button and its statistics.
inline constexpr Bilingual kMachineTitle = {"五張撲克", "Draw Poker"};
inline constexpr Bilingual kWin = {"Win ", "Win "};
inline constexpr Bilingual kCompareWin = {"恭喜！比大小贏", "Big/Small Win "};
inline constexpr Bilingual kCompareLose = {"好可惜！比小大輸!!", "Big/Small Lose!!"};
// The compare game's own word for a wrong guess.
inline constexpr Bilingual kCompareLost = {"猜錯了！", "LOST!"};
// The compare game after a right guess: what SCORE and CLOSE do with the level's win.
inline constexpr Bilingual kCompareWonLevel = {
    "按「得分」：贏分加入押注；\n之後再猜下一關，或按「離開」帶走押注。",
    "SCORE puts the win into the stake;\nthen guess on, or CLOSE to leave with it."};

// Where the win is shown: a round that won nothing, and the stake the next round took.
inline constexpr Bilingual kNoWin = {"沒有中獎", "No win"};
inline constexpr Bilingual kRoundBet = {"押注 ", "Bet "};

inline constexpr Bilingual kBackToMenu = {"是否返回選單？", "Back To Menu?"};
inline constexpr Bilingual kNo = {"否", "No"};
inline constexpr Bilingual kYes = {"是", "Yes"};
inline constexpr Bilingual kOk = {"OK", "OK"};

// The amount is part of the wording here and in kFreeCredits, so a change of the credit given has
// to be made in these texts too.
inline constexpr Bilingual kLowCreditOffer = {"點數不足了！\n\n是否看廣告補分？\n\n+ 300",
                                              "Tips！Look Ad Video. \n\nGet Free Chips？"};
inline constexpr Bilingual kFreeChipOffer = {"小提示！\n\n是否接受影片任務得金幣？",
                                             "Tips！Look Ad Video. \n\nGet Free Chips？"};
inline constexpr Bilingual kFreeCredits = {"+ 300 點", "Get Free Chips !\n\n+ 300 Points"};
// The free-credit button with no advert to show.
inline constexpr Bilingual kNoAdvert = {"目前無廣告!!\n\n請稍後再試！",
                                        "No Ad Video now.\n\nPlease try again later!"};

// The HOLD button's caption, free and held.
inline constexpr Bilingual kHold = {"保留", "HOLD"};
inline constexpr Bilingual kHeld = {"已保留", "HELD"};

// Dialog modes.
inline constexpr std::string_view kModeGoLobby = "5PKGoLobby";
// Modes are matched as strings: RegisterPokerScreen ties an action to kModeGoLobby, and a dialog
// opened under another spelling would not find it.
inline constexpr std::string_view kModeAdsPoint = "AdsPoint";
inline constexpr std::string_view kModeNothing = "Nothing";

}  // namespace pa::poker_text
