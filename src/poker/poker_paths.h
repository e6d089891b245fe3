/*
 * Keeps the resource paths in one place, because a path is the key under which a resource is
 * registered and later loaded. Using the same constant on both sides means a renamed path cannot
 * break the link between them. The counts and picture indices stand beside the sheets they
 * describe.
 */
#pragma once

#include <string_view>

// Resource paths of the poker screen: its templates, sprite sheets and sound clips.
namespace pa::poker_path {

inline constexpr std::string_view kScreenEn = "5PK/Prefabs/Play_5PK_En";
inline constexpr std::string_view kScreenTw = "5PK/Prefabs/Play_5PK_Tw";
inline constexpr std::string_view kCoinFly = "5PK/Prefabs/PK5_CoinFly";
inline constexpr std::string_view kCompareEn = "5PK/Prefabs/CompareUI";
inline constexpr std::string_view kCompareTw = "5PK/Prefabs/CompareUI_Tw";

inline constexpr std::string_view kCards = "5PK/Sprite/cards";
inline constexpr std::string_view kCardBacks = "5PK/Sprite/Playing-Card-Back";
// Registered as the sheet's size, so valid face indices are 0 to 51; the card backs likewise use 0
// to 3.
inline constexpr int kCardCount = 52;
inline constexpr int kCardBackCount = 4;

inline constexpr std::string_view kBackground = "5PK/Sprite/Background";
inline constexpr std::string_view kButton = "5PK/Sprite/Button";  // 0 plain, 1 lit
// An index into kButton, so it must stay below the 2 pictures registered for that sheet.
inline constexpr int kLitButton = 1;
inline constexpr std::string_view kHoldMark = "5PK/Sprite/Hold";
inline constexpr std::string_view kWinBadge = "5PK/Sprite/WinBadge";
inline constexpr std::string_view kSound = "5PK/Sprite/Sound";  // 0 on, 1 off
inline constexpr std::string_view kWaitPanel = "5PK/Sprite/WaitPanel";
inline constexpr std::string_view kCoin = "5PK/Sprite/Coin";

// The clips the template gives the screen.
inline constexpr std::string_view kClipBtn01 = "5PK/Sound/Btn01";
inline constexpr std::string_view kClipBtn02 = "5PK/Sound/Btn02";
inline constexpr std::string_view kClipBtn03 = "5PK/Sound/Btn03";
inline constexpr std::string_view kClipWin = "5PK/Sound/Win";
inline constexpr std::string_view kClipLose = "5PK/Sound/Lose";
inline constexpr std::string_view kClipAddCoin = "5PK/Sound/AddCoin";
inline constexpr std::string_view kClipOutCard = "5PK/Sound/OutCard";
inline constexpr std::string_view kClipPlayMusic = "5PK/Sound/PlayMusic";

// The two win clips: kWinClipStem followed by 6 or 7.
inline constexpr std::string_view kWinClipStem = "5PK/Sound/MUSIC0";

}  // namespace pa::poker_path
