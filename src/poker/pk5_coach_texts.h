#pragma once

#include "shell/bilingual_text.h"

// What the poker coach shows: the hint, the trainer's question and the help's note.
namespace pa::pk5_coach_text {

inline constexpr BilingualText kHintButton{"提示", "HINT"};
inline constexpr BilingualText kHintTitle{"最佳保留（每押 1 分的期望回報）",
                                          "BEST HOLDS (expected pay per unit bet)"};
inline constexpr BilingualText kHintWorking{"正在計算，請稍候…", "Working it out..."};
inline constexpr BilingualText kDrawAll{"全部換掉", "Draw five"};
// Above each card of the best hold.
inline constexpr BilingualText kBestMark{"建議", "BEST"};

inline constexpr BilingualText kTrainerBest{"最佳保留：", "Best hold: "};
inline constexpr BilingualText kTrainerYours{"你的保留：", "Your hold: "};
inline constexpr BilingualText kTrainerCost{"每押 1 分少了 ", "It costs "};
inline constexpr BilingualText kTrainerCostSuffix{" 分", " per unit bet"};
inline constexpr BilingualText kDrawAnyway{"照樣換牌", "DRAW ANYWAY"};
inline constexpr BilingualText kChange{"更改", "CHANGE"};

}  // namespace pa::pk5_coach_text
