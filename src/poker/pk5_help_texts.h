/*
 * Holds the wording of the poker help pages as pairs of Chinese and English text. In the line
 * tables each entry becomes one row on the page, so a sentence too long for a row is cut over
 * several entries, and each language makes its own cuts. Sentences containing a rule's number are
 * kept as a prefix and a suffix, with the number put between them when the page is built.
 */
#pragma once

#include <array>

#include "shell/bilingual_text.h"
#include "shell/help_texts.h"

namespace pa::pk5_help_text {

inline constexpr BilingualText kPaytableTitle{"賠率表（每手押注的倍數）",
                                              "PAYTABLE (× the bet per hand)"};
// Heads the column of what each hand pays at the bet per hand: prefix + the bet.
inline constexpr BilingualText kPaysAtBet{"押注 ", "BET "};
// The first half of one sentence that runs on in kLowestPair2. The two are pushed as neighbouring
// rows, so they have to be edited together in both languages.
inline constexpr BilingualText kLowestPair1{"大一對(7↑)：一對 7、8、9、10、",
                                            "7Pair or Better: a pair of 7s, 8s, 9s, 10s,"};
inline constexpr BilingualText kLowestPair2{"J、Q、K 或 A。", "Jacks, Queens, Kings or Aces."};

inline constexpr BilingualText kChancesTitle{"各牌型機率與回報", "CHANCES, RETURN"};
inline constexpr BilingualText kReturn{"每押 1 分回報", "Return per unit bet"};
// Both languages share the row count: a line added for one needs a counterpart in the other, even
// if the cut falls elsewhere.
inline constexpr BilingualText kChancesNotes[] = {
    {"每手一副洗好的牌、最佳保留，", "One hand from a shuffled deck, best holds,"},
    {"長期平均，不含比倍。", "in the long run, no double."},
};

inline constexpr BilingualText kPlayTitle{"玩法與比倍", "HOW TO PLAY, DOUBLE"};
// The empty pair at the end gives a blank row that parts these lines from the double-up text
// following on the same page.
inline constexpr BilingualText kPlayLines[] = {
    {"加注 / 減注：設定每手押注；", "BET + / BET - set the bet per hand;"},
    {"牌旁的 + 加一手（最多 5 手）。", "+ beside a row adds a hand (up to 5)."},
    {"發牌：發 5 張牌；按「保留」留下好牌。", "DEAL gives five cards; HOLD keeps a card."},
    {"換牌：換掉沒保留的牌。每手都保留", "DRAW replaces the others. Every hand keeps"},
    {"同樣的牌，再從同一副牌補牌。", "the same holds and draws from one deck."},
    {"每手各自依賠率表計分。", "Each hand is paid by the paytable."},
    {"", ""},
};
// The spaces around the number belong to these strings. With 5 levels the English row reads
// "DOUBLE, after a win: up to 5 levels."
inline constexpr BilingualText kDoublePrefix{"比倍（贏分後）：最多 ",
                                             "DOUBLE, after a win: up to "};
inline constexpr BilingualText kDoubleSuffix{" 關。", " levels."};
// The multipliers are typed into the text, unlike the level count, so a change to what a guess
// pays has to be repeated here by hand.
inline constexpr BilingualText kDoubleLines[] = {
    {"猜下一張牌：花色 x4、大或小 x3", "Guess the next card: its suit x4, BIG or"},
    {"（7 不算大小）、兩種花色 x2。", "SMALL x3 (a 7 is neither), two suits x2."},
    {"得分：贏分加入押注，再發下一關；", "SCORE puts a level's win into the stake"},
    {"離開：帶著押注回到撲克；", "and deals the next; CLOSE leaves with"},
    {"猜錯就輸掉押注。", "the stake. A wrong guess loses it."},
};
// Joined with the bonus and kBonusSuffix: a bonus of 500 would read "Clearing every level adds
// 500."
inline constexpr BilingualText kBonusPrefix{"過完全部關卡再加 ", "Clearing every level adds "};
inline constexpr BilingualText kBonusSuffix{" 分。", "."};

inline constexpr BilingualText kCoachTitle{"提示與教練", "HINT, TRAINER"};
inline constexpr BilingualText kCoachLines[] = {
    {"提示：標出最佳保留，並列出最好的三種", "HINT marks the best hold and lists the"},
    {"保留及每押 1 分的期望回報。", "best three with their pay per unit bet."},
    {"多手時每手的建議都一樣：每手都從", "With several hands the advice is the same"},
    {"同樣沒見過的牌中平均補牌。", "for each: each draws from the unseen cards."},
    {"設定頁可開啟教練：保留不是最佳時，", "Settings: the trainer asks before a DRAW"},
    {"換牌前先說明少了多少；自動保留：", "with a hold worth less than the best;"},
    {"發牌後先設好最佳保留，可再更改。", "auto-hold sets the best hold after a deal."},
};

// What the keyboard does on this machine (the window's key bindings for its screen).
inline constexpr std::array<help_text::KeyLine, 5> kKeyLines = {{
    {{"空白鍵 / Enter", "Space / Enter"}, {"發牌 / 換牌 / 確定", "DEAL / DRAW / OK"}},
    {{"1 – 5", "1 – 5"}, {"保留該張牌", "hold a card"}},
    {{"方向鍵、+ / -", "Arrows, + / -"}, {"加注 / 減注", "bet more / less"}},
    {{"T", "T"}, {"得分；比倍：帶走押注", "SCORE; DOUBLE: take the stake"}},
    {{"H", "H"}, {"提示最佳保留", "HINT: the best holds"}},
}};

}  // namespace pa::pk5_help_text
