/*
 * Holds the Chinese and English wording of the Little Mary help pages. Many entries are fragments
 * that the page builders join with symbol names or numbers, so their leading and trailing spaces
 * and punctuation are part of the layout. Long sentences are split by hand over several constants,
 * each shown as its own row, and a change to one has to read on into the next.
 */
#pragma once

#include <array>

#include "shell/bilingual_text.h"
#include "shell/help_texts.h"

namespace pa::mali_help_text {

inline constexpr BilingualText kPaysTitle{"賠率（每押 1 分）", "PAYS (per credit staked)"};
inline constexpr BilingualText kBigLamp{"大燈", "BIG LAMP"};
inline constexpr BilingualText kSmallLamp{"小燈", "SMALL LAMP"};
inline constexpr BilingualText kLampCountNote{"（ ）內為環上的燈數",
                                              "( ) = lamps of that kind on the ring"};
inline constexpr BilingualText kRatesIntro{"每局左右兩排倍數燈各亮一個：",
                                           "Each run lights one multiplier on each side:"};
// Stands between the rates and the symbol names, as in "×10 ×15 ×20 → big Apple, Orange". English
// needs the trailing space, Chinese does not.
inline constexpr BilingualText kRatesPay{" → 大", " → big "};
// Separates all names in a plain list; where a sentence wants a final "or", kListOr replaces the
// last one only.
inline constexpr BilingualText kListComma{"、", ", "};
inline constexpr BilingualText kListOr{"或", " or "};

inline constexpr BilingualText kBonusTitle{"特別燈與比大小", "BONUS LAMPS, BIG / SMALL"};
inline constexpr BilingualText kOnceMore1{"+1 燈（再來一次）：免費再跑一次，",
                                          "+1 lamps (once more): a free run;"};
// Four fragments and two symbol names make two rows: "one keeps the stakes on Apple to Bell," and
// "the other on Melon to BAR." The comma and the full stop come from the suffixes.
inline constexpr BilingualText kOnceMoreLowPrefix{"一個保留 ", "one keeps the stakes on "};
inline constexpr BilingualText kOnceMoreHighPrefix{"另一個保留 ", "the other on "};
inline constexpr BilingualText kOnceMoreTo{" 到 ", " to "};
inline constexpr BilingualText kOnceMoreLowSuffix{" 的押分，", ","};
inline constexpr BilingualText kOnceMoreHighSuffix{" 的押分。", "."};
// The number between prefix and suffix is MaLiData01::kTrainLength, so the wording must suit
// whatever length is set there.
inline constexpr BilingualText kTrainPrefix{"火車：一排 ", "Train: "};
inline constexpr BilingualText kTrainSuffix{" 個燈一起亮，每個都賠。",
                                            " lamps in a row light up; each pays."};
inline constexpr BilingualText kSendPrefix{"送燈：停在 ", "Send lights: a stop on "};
// The English row ends with the symbol names and its sentence runs on in kSend2, so there is
// nothing to add here.
inline constexpr BilingualText kSendSuffix{" 時，", ""};
inline constexpr BilingualText kSend2{"會送燈繞圈，每個燈再賠它停到的燈。",
                                      "sends lights round the ring; each one pays"};
inline constexpr BilingualText kSend3{"", "the lamp it reaches as well."};
inline constexpr BilingualText kGamble1{"比大小（贏分後）：猜下一個數字，",
                                        "BIG / SMALL, after a win: guess the number,"};
// The two ranges split the digits 0 to 9 evenly, five on each side.
inline constexpr BilingualText kGamble2{"大 5–9，小 0–4。猜對贏分加倍，",
                                        "BIG 5–9 or SMALL 0–4. Right doubles the win,"};
inline constexpr BilingualText kGamble3{"猜錯贏分歸零。可再猜，或按「得分」。",
                                        "wrong loses it. Guess again or TAKE WIN."};
inline constexpr BilingualText kBonusX2{"看影片 得分x2：有影片時可讓贏分加倍。",
                                        "WATCH AD WIN x2 doubles a win when offered."};

// The notes at the end of this group state what the return covers, so they must change together
// with the way the figures are worked out.
inline constexpr BilingualText kChancesTitle{"機率與長期回報", "CHANCES, LONG-RUN RETURN"};
// Big bar, small bar, train, ordinary: the kinds of result a run draws.
inline constexpr BilingualText kKindNames[] = {
    {"大 BAR", "Big bar"}, {"小 BAR", "Small bar"}, {"火車", "Train"}, {"一般燈", "Ordinary"}};
inline constexpr BilingualText kWinShare{"有賠分的一局", "A run that pays"};
inline constexpr BilingualText kReturn{"每押 1 分回報", "Return per credit"};
inline constexpr BilingualText kChancesNotes[] = {
    {"長期平均，每個符號各押 1 分，", "In the long run, one credit on every symbol,"},
    {"含送燈與再來一次，不含比大小。", "with send lights and free runs, no gamble."},
};

// What the keyboard does on this machine (the window's key bindings for its screen).
inline constexpr std::array<help_text::KeyLine, 4> kKeyLines = {{
    {{"空白鍵 / Enter", "Space / Enter"}, {"開始", "START"}},
    {{"1 – 8", "1 – 8"}, {"押注圖案（由左到右）", "bet on a symbol, left to right"}},
    {{"B", "B"}, {"全押", "bet all"}},
    {{"T", "T"}, {"得分", "take the win"}},
}};

}  // namespace pa::mali_help_text
