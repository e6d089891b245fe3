#pragma once

#include <string_view>

namespace pa {

struct Resources;

// Resource paths of the compare game's own pictures. Its templates, the card sheets and the
// clips it shares with the poker screen are in poker_paths.h.
inline constexpr std::string_view kCompareButtonsSheet = "5PK/Sprite/CompareButtons";
inline constexpr std::string_view kComparePanelSprite = "5PK/Sprite/ComparePanel";
inline constexpr std::string_view kCompareHintSprite = "5PK/Sprite/CompareHint";

// [2k], [2k + 1]: bet button k; [16], [17]: Compare; [18], [19]: Score and Close.
inline constexpr int kCompareButtonPictures = 20;

// The compare game's two templates, "5PK/Prefabs/CompareUI" (English) and
// "5PK/Prefabs/CompareUI_Tw" (Chinese), and its own sprite sheets. The card sheets and the
// clips come with the poker screen's resources.
void RegisterCompareResources(Resources& resources);

}  // namespace pa
