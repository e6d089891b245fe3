#pragma once

#include <array>

#include "shell/bilingual_text.h"

namespace pa::help_text {

inline constexpr BilingualText kHelpButton{"說明", "HELP"};
inline constexpr BilingualText kClose{"關閉", "CLOSE"};
inline constexpr BilingualText kKeysTitle{"按鍵", "KEYS"};
// While the odds figures are being worked out, and when these rules have none.
inline constexpr BilingualText kFiguresWorking{"計算中…", "Working it out…"};
inline constexpr BilingualText kFiguresUnavailable{"這組規則無法算出機率。",
                                                   "No figures for these rules."};

// The keyboard, the same on both machines.
struct KeyLine {
  BilingualText keys;
  BilingualText action;
};
inline constexpr std::array<KeyLine, 7> kKeyLines = {{
    {{"空白鍵 / Enter", "Space / Enter"}, {"開始 / 發牌 / 換牌", "START / DEAL / DRAW"}},
    {{"1 – 5", "1 – 5"}, {"保留該張牌（撲克）", "hold a card (poker)"}},
    {{"方向鍵、+ / -", "Arrows, + / -"}, {"加注 / 減注", "bet more / less"}},
    {{"B", "B"}, {"全押", "bet all"}},
    {{"T", "T"}, {"得分", "take the win"}},
    {{"Esc", "Esc"}, {"返回 / 離開；對話框選「否」", "back / quit; NO in a dialog"}},
    {{"M", "M"}, {"聲音開 / 關", "sound on / off"}},
}};

}  // namespace pa::help_text
