/*
 * Keeps the sheet's wording apart from the code that lays it out: each text is a Chinese and
 * English pair, and In picks one of the two by the sheet's language. Besides whole headings and
 * notes there are fragments to be joined around figures and names, which carry their own spaces
 * and brackets because the two languages punctuate differently. The arrays are looked up by
 * position, so their order is part of their meaning and must match the data they name.
 */
#pragma once

// Every text of the par sheet, in Traditional Chinese and English.
#include "shell/bilingual_text.h"

namespace pa::odds::sheet_text {

// Only 0 gives Chinese; any other value falls back to English, so no language number is left
// without a text. The pointer leads to constant text that lives as long as the program, so callers
// may keep it.
inline const char* In(const BilingualText& text, int language) {
  return language == 0 ? text.zh : text.en;
}

inline constexpr BilingualText kTitle{"機台參數表", "Par sheet"};
inline constexpr BilingualText kConfiguration{"設定", "Configuration"};
inline constexpr BilingualText kSetting{"項目", "Setting"};
inline constexpr BilingualText kValue{"數值", "Value"};
inline constexpr BilingualText kMadeBy{"產生指令", "Made by"};
inline constexpr BilingualText kPaytable{"撲克賠率表（一對至同花大順）",
                                         "Poker paytable (pair .. royal flush)"};
inline constexpr BilingualText kLowestPair{"最低賠付對子", "Lowest paying pair"};
// The label tells how to read the figures: a plant's starting threshold first, then in brackets
// the range from which it is redrawn once that plant has happened.
inline constexpr BilingualText kSteering{"發牌控制門檻：初值（安插後重抽範圍）",
                                         "Deal steering thresholds: start (redraw after a plant)"};
// The order is that of kResultNames, so a reordering must touch both. The chances are given in
// parts, that is as weights: each counts relative to the others.
inline constexpr BilingualText kResultChances{
    "小瑪莉開獎機率（大BAR、小BAR、火車、一般，份數）",
    "Little Mary result chances (big bar, small bar, train, ordinary; parts)"};
inline constexpr BilingualText kOrdinaryLamps{"小瑪莉一般開獎燈位（依抽籤順序，份數）",
                                              "Little Mary ordinary lamps (in draw order; parts)"};
// Little Mary's rows name their lamps after the symbols (see SheetWriter::Lamp).
inline constexpr BilingualText kLampPays{"小瑪莉燈位賠率", "Little Mary lamp pays"};
inline constexpr BilingualText kSendLights{"小瑪莉送燈數", "Little Mary send lights"};
// The eight pays follow the order of kBetNames: positions 0 to 3 are the single suits, 4 is big, 5
// is small, 6 is suits 2+3 and 7 is suits 1+4.
inline constexpr BilingualText kComparePays{
    "比倍賠率（花色 1..4、大、小、花色 2+3、1+4）",
    "Double-up pays (suits 1..4, big, small, suits 2+3, 1+4)"};
inline constexpr BilingualText kStakes{"小瑪莉押注", "Little Mary stakes"};
// The same order as the first three of kResultNames; ordinary results are not in this list.
inline constexpr BilingualText kCountdowns{
    "小瑪莉倒數重設範圍（大BAR、小BAR、火車）",
    "Little Mary countdown reloads (big bar, small bar, train)"};
inline constexpr BilingualText kMultipliers{"小瑪莉倍率", "Little Mary multipliers"};
inline constexpr BilingualText kCompareBonus{"比倍第五關獎金", "Double-up level-5 bonus"};
inline constexpr BilingualText kSeed{"模擬種子", "Simulation seed"};
inline constexpr BilingualText kRounds{"模擬局數", "Simulated rounds"};
// The worker count stands in the configuration beside the seed because the seed alone does not
// reproduce the poker simulation.
inline constexpr BilingualText kWorkers{"模擬工作程序數（與種子一起決定結果）",
                                        "Simulation workers (with the seed, fix the figures)"};
inline constexpr BilingualText kWorkersColumn{"工作程序", "Workers"};
// "(seed S, N workers)" after a simulated figure.
inline constexpr BilingualText kSeedOpen{"（種子 ", " (seed "};
// The pieces hold all the spacing: seed 1 and 4 workers join to " (seed 1, 4 workers)" in English,
// while the Chinese full-width marks need no space before or after them.
inline constexpr BilingualText kWorkersMid{"，", ", "};
inline constexpr BilingualText kWorkersClose{" 個工作程序）", " workers)"};
// The steered deal carries counters and thresholds from round to round, so a worker's share is one
// unbroken run. Another worker count cuts the rounds into other runs, and the figures move even
// with the same seed.
inline constexpr BilingualText kPokerDependsNote{
    "模擬結果由種子與工作程序數（--threads）共同決定：每個工作程序各自連續玩自己的一份局數，"
    "換一個工作程序數就是另一批局。",
    "These figures depend on the seed and on the number of workers (--threads): each worker "
    "plays its own share of the rounds as one machine, so another worker count plays other "
    "rounds."};
// The counterpart of kPokerDependsNote: with a single worker there is no split of the rounds, so
// the worker count has no part in these figures.
inline constexpr BilingualText kLittleMaryDependsNote{
    "此模擬只用一個工作程序，結果只由種子決定。",
    "These rounds are played by one worker: the figures depend on the seed alone."};
inline constexpr BilingualText kSummary{"摘要", "Summary"};
// True only for a return above 1: at 1.02 the machine pays 102 credits for every 100 bet in the
// long run.
inline constexpr BilingualText kPaysMore{
    "注意：此機台長期返還超過押注（返還率大於 1）。",
    "Note: this machine pays back more than it takes in the long run (return above 1)."};
inline constexpr BilingualText kFigure{"數據", "Figure"};
inline constexpr BilingualText kPokerExactReturn{"撲克精確返還率（均勻洗牌、最佳保留）",
                                                 "Poker exact return (uniform deck, best holds)"};
inline constexpr BilingualText kPokerSteeredReturn{
    "撲克模擬返還率（機台發牌控制，一手）",
    "Poker simulated return (machine's steered deal, one hand)"};
inline constexpr BilingualText kLittleMaryReturn{"小瑪莉精確返還率（每押注一分）",
                                                 "Little Mary exact return per credit staked"};
inline constexpr BilingualText kPoker{"撲克：精確返還", "Poker: exact return"};
// The count is the number of ways to choose 5 cards of 52. With 32 holds each, that makes
// 83,166,720 pairs of deal and hold. The figures written into the text hold for a 52-card deck and
// five-card hands only.
inline constexpr BilingualText kPokerNote{
    "一手牌，均勻洗牌，每手選擇期望賠付最高的保留方式；對全部 2,598,960 種發牌與 32 "
    "種保留精確計算。",
    "One hand from a uniformly shuffled deck, each deal held the way that pays most on average; "
    "exact over all 2,598,960 deals and their 32 holds."};
inline constexpr BilingualText kReturn{"返還率", "Return per unit bet"};
inline constexpr BilingualText kHitFrequency{"中獎率", "Hit frequency"};
inline constexpr BilingualText kVariance{"變異數", "Variance"};
// The square root of the variance, so in the same unit as the pays: a variance of 16 is a
// deviation of 4.
inline constexpr BilingualText kDeviation{"標準差", "Standard deviation"};
inline constexpr BilingualText kFinalHand{"最終牌型", "Final hand"};
inline constexpr BilingualText kPays{"賠率", "Pays"};
inline constexpr BilingualText kProbability{"機率", "Probability"};
inline constexpr BilingualText kReturnShare{"返還占比", "Share of return"};
inline constexpr BilingualText kReturnShareChart{"各牌型占返還比例",
                                                 "Share of the return by final hand"};
inline constexpr BilingualText kCardsHeld{"保留張數", "Cards held"};
inline constexpr BilingualText kDeals{"發牌數", "Deals"};
inline constexpr BilingualText kPokerSimulated{"撲克：機台發牌模擬",
                                               "Poker: the machine's own deal, simulated"};
// Rounds are not independent, as the counters and thresholds carry over; batch means take the
// interval from averages of long stretches instead of single rounds. The five-hand row can be set
// against a one-hand figure because averages add up even when the hands depend on each other.
inline constexpr BilingualText kPokerSimulatedNote{
    "機台自己的洗牌與三種安插（同花、順子、大對子），每局後更新計數並重抽門檻，以最佳保留遊玩；95% "
    "區間以批次平均求得。"
    "最後一列為不安插的均勻洗牌五手，每手返還應等於精確值。",
    "The machine's own shuffle with its three plants (flush, straight, high pair), the counters "
    "updated and thresholds redrawn after every round, played with the best holds; 95% intervals "
    "by batch means. The last row is a plain shuffle on five hands: its return per hand should "
    "match the exact figure."};
inline constexpr BilingualText kHands{"手數", "Hands"};
inline constexpr BilingualText kLow95{"95% 下限", "95% low"};
inline constexpr BilingualText kHigh95{"95% 上限", "95% high"};
// The three plant rates are per round, not per hand. They are declared flush, straight, pair, the
// reverse of kPlantNames, so the two must not be matched by position.
inline constexpr BilingualText kFlushPlant{"同花安插/局", "Flush plants per round"};
inline constexpr BilingualText kStraightPlant{"順子安插/局", "Straight plants per round"};
inline constexpr BilingualText kPairPlant{"對子安插/局", "Pair plants per round"};
inline constexpr BilingualText kPlain{"均勻洗牌", "plain shuffle"};
inline constexpr BilingualText kExact{"精確值", "exact"};
inline constexpr BilingualText kReturnPerHandChart{"每手返還率（模擬）",
                                                   "Return per hand (simulated)"};
inline constexpr BilingualText kLittleMary{"小瑪莉：精確返還", "Little Mary: exact return"};
// The next draw depends on the past only through where the three countdowns stand, which is what
// makes it a Markov chain. The stationary law gives the long-run share of each such state, and
// weighting by it yields the return without playing rounds.
inline constexpr BilingualText kLittleMaryNote{
    "三個倒數使開獎成為馬可夫鏈；以其穩態分布（含火車、送燈、再來一次的免費局與兩種倍率）精確求得。"
    "全部贏分皆收下（不比倍）。",
    "The three countdowns make the result draws a Markov chain; its stationary law (with trains, "
    "send lights, the once-more free runs and both multipliers) gives the exact return. Every win "
    "is taken (no gamble)."};
// The free runs are themselves among the draws in the denominator: 2 free runs after 10 paid ones
// are 2/12, about 0.167, not 0.2.
inline constexpr BilingualText kFreeRuns{"免費局占全部開獎", "Free runs among all draws"};
inline constexpr BilingualText kResult{"結果", "Result"};
inline constexpr BilingualText kShareOfDraws{"占開獎比例", "Share of draws"};
inline constexpr BilingualText kPartOfReturn{"返還貢獻", "Part of the return"};
inline constexpr BilingualText kPartChart{"各結果的返還貢獻", "Return by result"};
inline constexpr BilingualText kSymbolAlone{"單押一個符號的返還率",
                                            "Return with one symbol staked alone"};
inline constexpr BilingualText kSymbol{"符號", "Symbol"};
inline constexpr BilingualText kLittleMarySimulated{"小瑪莉：模擬驗證",
                                                    "Little Mary: simulated check"};
inline constexpr BilingualText kGamble{"小瑪莉：比大小", "Little Mary: big/small gamble"};
inline constexpr BilingualText kLevel{"連勝關", "Streak level"};
inline constexpr BilingualText kRightGuess{"猜中機率", "Right guess"};
inline constexpr BilingualText kReached{"到達機率", "Reached"};
inline constexpr BilingualText kCompare{"撲克比倍", "Poker double-up"};
// The bonus is a fixed amount while the cards' result grows with the stake, so the bonus weighs
// more on a small stake. This is why the note speaks of a stake below which trying all five levels
// pays.
inline constexpr BilingualText kCompareNote{
    "均勻洗牌；每關的牌不同。「全五關倍數」為只靠牌面留到最後的押注期望倍數；「獎金價值」為每次挑戰"
    "的獎金期望；"
    "低於「值得的押注」時，挑戰全部五關的平均價值高於直接收分。",
    "A uniformly shuffled deck; each level reveals a different card. \"x all 5\" is the stake's "
    "expected multiple from the cards alone when staying to the end; \"bonus worth\" the bonus's "
    "expected credits per try; below \"worth it below\" trying all five levels beats taking the "
    "stake on average."};
inline constexpr BilingualText kBet{"押注", "Bet"};
inline constexpr BilingualText kPassAll{"過五關機率", "Pass all 5"};
inline constexpr BilingualText kAllMultiple{"全五關倍數", "x all 5"};
inline constexpr BilingualText kBonusWorth{"獎金價值", "Bonus worth"};
// With a multiple m below 1 and a bonus worth b, trying all five beats keeping a stake S while S*m
// + b > S, that is below b / (1 - m). For m = 0.9 and b = 5 the limit is 50: a stake of 40 gives
// 41 on average, one of 60 only 59.
inline constexpr BilingualText kWorthBelow{"值得的押注", "Worth it below"};
// Per single level, unlike kAllMultiple, which spans all five.
inline constexpr BilingualText kCompareChart{"每關返還率（每押注一分）",
                                             "Return per level per credit staked"};
inline constexpr BilingualText kWinningCards{"中獎張數", "Winning cards"};

// The value of every hold: a few typical deals and the cost of the common mistakes.
inline constexpr BilingualText kHoldValues{"撲克：每種保留的價值",
                                           "Poker: the value of every hold"};
// The 47 is the 52 cards less the five dealt. Keeping two cards leaves 16,215 possible draws of
// three, and keeping none leaves 1,533,939 draws of five, so each value is an exact fraction over
// such a count. The "five best" must agree with kHoldsShown in par_sheet_holds.cpp.
inline constexpr BilingualText kHoldValuesNote{
    "以此賠率表、自其餘 47 張均勻補牌，每種保留每注一分的精確期望賠付（括號內為精確分數）；"
    "每手列出最好的五種保留。",
    "The exact expected pay per unit bet of the holds of a few typical deals under this "
    "paytable, the draws coming from the 47 unseen cards of a uniform deck (the exact fraction "
    "in brackets); each deal's five best holds."};
inline constexpr BilingualText kRank{"名次", "Rank"};
inline constexpr BilingualText kHold{"保留", "Hold"};
inline constexpr BilingualText kExpectedPay{"期望賠付", "Expected pay"};
inline constexpr BilingualText kDrawFive{"全換", "draw five"};
// Goes between a deal's name and its cards; the Chinese colon is full-width and takes no space
// after it.
inline constexpr BilingualText kNameColon{"：", ": "};
// Matched by position with the deals of the same name in par_sheet_holds.cpp, whose count drives
// the loop. A deal added there needs its name here at the same place, or the lookup runs past the
// end.
inline constexpr BilingualText kTypicalDeals[] = {
    {"兩對加三張同花", "Two pairs and three to a flush"},
    {"四張同花大順加一對", "Four to a royal flush with a pair"},
    {"一對 4 加 K、Q", "A pair of 4s with a King and a Queen"},
    {"三張同花", "Three to a flush"},
    {"沒有對子也沒有聽牌", "No pair and no draw"},
    {"現成順子含四張同花", "A pat straight holding four to a flush"}};
inline constexpr BilingualText kMistakes{"常見錯誤的代價", "The cost of common mistakes"};
// The difference cannot fall below 0, since the best hold is the one subtracted from: values of
// 1.5 and 1.4 cost 0.1. It is 0 when the so-called mistake is the best hold or ties with it.
inline constexpr BilingualText kMistakesNote{
    "每一種錯誤每注一分少拿的期望賠付：該手最佳保留的價值減去錯誤保留的價值，以此賠率表計算；"
    "為 0 表示在此賠率表下它正是最佳保留。",
    "What each mistake gives up per unit bet: the value of the deal's best hold less that of the "
    "mistaken one, under this paytable; 0 means that it is the best hold here."};
inline constexpr BilingualText kMistake{"錯誤", "Mistake"};
inline constexpr BilingualText kDeal{"發牌", "Deal"};
inline constexpr BilingualText kMistakenHold{"錯誤保留", "Mistaken hold"};
inline constexpr BilingualText kBestHold{"最佳保留", "Best hold"};
inline constexpr BilingualText kCost{"代價（每注一分）", "Cost per unit bet"};
// Matched by position with kMistakes in par_sheet_holds.cpp; entry 3, for example, goes with 4s 4d
// 9h Kh 2h held as 9h Kh 2h. Add, remove or move entries in both places together.
inline constexpr BilingualText kMistakeNames[] = {
    {"對子外多留一張踢腳", "Keeping a kicker with a pair"},
    {"拆掉現成順子追四張同花", "Breaking a pat straight for a four-flush"},
    {"拆掉大對子追四張同花", "Breaking a high pair for a four-flush"},
    {"捨小對子留三張同花", "Three to a flush over a low pair"},
    {"拆兩對只留大對子", "Breaking two pairs to keep the high pair"},
    {"有大牌卻五張全換", "Drawing five with a high card in hand"}};

// Lamps as the sheet names them: big or small, then the symbol's own name.
inline constexpr BilingualText kBigLamp{"大", "big "};
// The English prefixes end in a space so that a symbol's name can follow directly; the Chinese
// ones join without a space.
inline constexpr BilingualText kSmallLamp{"小", "small "};
inline constexpr BilingualText kAnySmallLamp{"小燈", "small lamp"};
inline constexpr BilingualText kAnyLamp{"任一燈", "any lamp"};
inline constexpr BilingualText kSymbolRange{"..", ".."};
// The English opening brings its own leading space, so a list follows a name directly: " (" and
// ")" around big bar and small bar give " (big bar, small bar)".
inline constexpr BilingualText kListOpen{"（", " ("};
inline constexpr BilingualText kListComma{"、", ", "};
inline constexpr BilingualText kListClose{"）", ")"};
// The deal's three plants, in the configuration's order: pair, straight, flush.
inline constexpr BilingualText kPlantNames[] = {
    {"對子", "pair"}, {"順子", "straight"}, {"同花", "flush"}};

// In the order of kResultChances.
inline constexpr BilingualText kResultNames[] = {
    {"大BAR", "big bar"}, {"小BAR", "small bar"}, {"火車", "train"}, {"一般", "ordinary"}};
// In the order of kComparePays. A 7 is in neither big nor small, so each of these covers 24 of the
// 52 cards, against 13 for one suit and 26 for a pair of suits.
inline constexpr BilingualText kBetNames[] = {
    {"花色 1", "suit 1"},      {"花色 2", "suit 2"},        {"花色 3", "suit 3"},
    {"花色 4", "suit 4"},      {"大 (8..K)", "big (8..K)"}, {"小 (A..6)", "small (A..6)"},
    {"花色 2+3", "suits 2+3"}, {"花色 1+4", "suits 1+4"}};

}  // namespace pa::odds::sheet_text
