#pragma once

#include <string>
#include <string_view>

// Clips and sprite sheets of the Little Mary screen (the ring's own are the ring's).
namespace pa::mali_res {

// "Audio/Put01" to "Audio/Put08": the stake sound of bet slot 0 to 7.
inline constexpr std::string_view kPutPrefix = "Audio/Put";
inline std::string PutClip(int slot) {
  const int number = slot + 1;
  return std::string(kPutPrefix) + (number < 10 ? "0" : "") + std::to_string(number);
}
inline constexpr std::string_view kBetAllClip = "MaLi/Audio/Put01";
inline constexpr std::string_view kSendWinClip = "Audio/BAR_Win01";
inline constexpr std::string_view kAddCoinClip = "Audio/add_coin";
inline constexpr std::string_view kHaveWinClip = "Audio/HaveWin1";
inline constexpr std::string_view kLoseClip = "Audio/Lose1";

inline constexpr std::string_view kBackgroundSheet = "MaLi/Sprite/background";  // 1
inline constexpr std::string_view kBetButtonSheet = "MaLi/Sprite/bet_buttons";  // 8 symbols
inline constexpr int kBetButtonCount = 8;
inline constexpr std::string_view kButtonSheet = "MaLi/Sprite/buttons";  // 1
inline constexpr std::string_view kSoundSheet = "MaLi/Sprite/sound";     // [0] on, [1] off
inline constexpr int kSoundCount = 2;
inline constexpr std::string_view kCompareLampSheet = "MaLi/Sprite/compare_lamps";  // big, small
inline constexpr int kCompareLampCount = 2;
inline constexpr std::string_view kPanelSheet = "MaLi/Sprite/panel";           // 1: label frames
inline constexpr std::string_view kOverlaySheet = "MaLi/Sprite/wait_overlay";  // 1

}  // namespace pa::mali_res
