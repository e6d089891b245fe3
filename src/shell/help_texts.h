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

// One line of a machine's keyboard page: the keys, and what they do there.
struct KeyLine {
  BilingualText keys;
  BilingualText action;
};
// The keys that work alike on both machines, after each machine's own.
inline constexpr std::array<KeyLine, 4> kSharedKeyLines = {{
    {{"Esc", "Esc"}, {"返回 / 離開；對話框選「否」", "back / quit; NO in a dialog"}},
    {{"空白鍵 / Enter", "Space / Enter"},
     {"對話框：確定，是非題選「否」", "dialog: OK, or NO to yes / no"}},
    {{"M", "M"}, {"聲音開 / 關", "sound on / off"}},
    {{"← / →（說明中）", "← / → (in help)"}, {"上一頁 / 下一頁", "previous / next page"}},
}};

}  // namespace pa::help_text
