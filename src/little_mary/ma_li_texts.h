#pragma once

#include <array>
#include <string>

#include "shell/bilingual_text.h"
#include "shell/gs_data.h"

namespace pa {

using MaLiText = BilingualText;

namespace mali_text {

// The machine's name on its lobby button and its statistics.
inline constexpr MaLiText kMachineTitle{"小瑪莉", "Little Mary"};

// Messages of the controller.
inline constexpr MaLiText kQuitQuestion{"是否返回選單？", "Back To Menu?"};
inline constexpr MaLiText kQuitNo{"否", "No"};
inline constexpr MaLiText kQuitYes{"是", "Yes"};
// The bonus message reads prefix + Ads_NeedCnt + suffix.
inline constexpr MaLiText kBonusPrefix{"恭喜！", "Spin"};
inline constexpr MaLiText kBonusSuffix{"局任務完成!\n\n贈送 300 分", " Complete!\n\n+ 300 "};
inline constexpr MaLiText kBonusOk{"GO", "GO"};
inline constexpr MaLiText kFreeChipOffer{"分數不足！\n\n立即觀看影片+300",
                                         "Tips！Watch Ad\n\nGet Free Chips？"};
inline constexpr MaLiText kFreeChipNo{"No", "No"};
inline constexpr MaLiText kFreeChipYes{"Yes", "Yes"};
// The low-credit tip when no video can be offered.
inline constexpr MaLiText kShortNoVideo{
    "分數不足！\n\n目前無廣告影片，請稍後再試。",
    "Not enough credits!\n\nNo video is available now.\n\nPlease try again later."};
inline constexpr MaLiText kShortNoVideoOk{"確認", "OK"};

// Captions and titles of the screen.
inline constexpr std::array<MaLiText, 8> kSymbolNames = {{
    {"蘋果", "Apple"},
    {"柳橙", "Orange"},
    {"芒果", "Mango"},
    {"鈴鐺", "Bell"},
    {"西瓜", "Melon"},
    {"星星", "Star"},
    {"77", "77"},
    {"BAR", "BAR"},
}};
inline constexpr MaLiText kStart{"開始", "START"};
inline constexpr MaLiText kAuto{"自動", "AUTO"};
inline constexpr MaLiText kAutoOn{"停止自動", "STOP AUTO"};
inline constexpr MaLiText kTakeWin{"得分", "TAKE WIN"};
inline constexpr MaLiText kBetAll{"全押", "BET ALL"};
inline constexpr MaLiText kBetAllClears{"全部清除", "CLEAR ALL"};
inline constexpr MaLiText kQuit{"離開", "EXIT"};
inline constexpr MaLiText kBig{"大", "BIG"};
inline constexpr MaLiText kSmall{"小", "SMALL"};
inline constexpr MaLiText kBonusX2{"看影片 得分x2", "WATCH AD WIN x2"};
inline constexpr MaLiText kCoinsTitle{"分數", "CREDITS"};
inline constexpr MaLiText kWinTitle{"贏分", "WIN"};
inline constexpr MaLiText kTotalBetTitle{"總押分", "TOTAL BET"};
inline constexpr MaLiText kWaiting{"請稍候…", "Please wait…"};
inline constexpr MaLiText kLoading{"載入中…", "Loading…"};

// The win show: the banner reads title + amount.
inline constexpr MaLiText kWinBanner{"贏分 ", "WIN "};
inline constexpr MaLiText kBigWinBanner{"大獎！", "BIG WIN! "};
inline constexpr MaLiText kGambleLost{"猜錯了！贏分沒了", "LOST! Wrong guess"};
inline constexpr MaLiText kWinChoice{"按「得分」收下，或押「大 / 小」再賭",
                                     "Take the win, or gamble on BIG / SMALL"};

// The result kinds the statistics page counts, in the order of MaLiResultKind.
inline constexpr MaLiText kResultKinds[] = {
    {"大BAR", "Big bar"}, {"小BAR", "Small bar"}, {"開火車", "Train"}, {"一般", "Ordinary"}};

}  // namespace mali_text
}  // namespace pa
