/*
 * Builds the four Little Mary help pages as rows of three text cells. The wording comes from the
 * help texts, while the numbers and symbol lists are worked out from the lamp tables, the active
 * odds and the long-run figures, so they follow those when they change. For the pays, a symbol
 * leads to its lamps, a lamp to its lowest and highest multiplier, and these to one cell.
 * MaLiHelpPages puts the pages together, and the pays page can also be asked for alone.
 */
#include "little_mary/ma_li_help.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_help_texts.h"
#include "little_mary/ma_li_texts.h"
#include "shell/help_keys_page.h"
#include "shell/help_texts.h"
#include "shell/odds_config.h"
#include "shell/odds_figures.h"

namespace pa {
namespace {

using M = MaLiData01;

// Symbols are numbered from 1 to 8. F_Type_A also holds the types 9 and 10, which mark once-more
// lamps and so stay out of loops that run to kSymbols.
constexpr std::int32_t kSymbols = 8;
// The two rate indexes a round draws each run from 0 to 2.
constexpr std::int32_t kRateChoices = 3;

// symbol must be at least 1, as the names are stored from index 0: symbol 1 reads entry 0, and 0
// would turn into a huge index.
std::string SymbolName(std::int32_t symbol) {
  return mali_text::kSymbolNames[static_cast<std::size_t>(symbol - 1)].Get();
}

bool IsBig(std::int32_t lamp) { return M::F_Type_B[static_cast<std::size_t>(lamp)] != 0; }

// Collects lamp numbers in ascending order. The list is empty when the symbol has no lamp of that
// size, so callers test for that before they use front().
std::vector<std::int32_t> LampsOf(std::int32_t symbol, bool big) {
  std::vector<std::int32_t> lamps;
  for (std::int32_t lamp = 0; lamp < M::kLampCount; ++lamp) {
    if (M::F_Type_A[static_cast<std::size_t>(lamp)] == symbol && IsBig(lamp) == big) {
      lamps.push_back(lamp);
    }
  }
  return lamps;
}

struct PayRange {
  std::int32_t lo;
  std::int32_t hi;
};

PayRange RangeOf(std::int32_t lamp) {
  // Both ends start from a real multiplier, the one for choices 0 and 0, and the loops then widen
  // them over all nine pairs of choices.
  PayRange range{M::LampMultiplier(lamp, 0, 0), M::LampMultiplier(lamp, 0, 0)};
  for (std::int32_t a = 0; a < kRateChoices; ++a) {
    for (std::int32_t b = 0; b < kRateChoices; ++b) {
      range.lo = std::min(range.lo, M::LampMultiplier(lamp, a, b));
      range.hi = std::max(range.hi, M::LampMultiplier(lamp, a, b));
    }
  }
  return range;
}

// "×10–20 (2)": what the lamps of one kind pay and how many there are.
std::string PayCell(std::int32_t symbol, bool big) {
  const std::vector<std::int32_t> lamps = LampsOf(symbol, big);
  if (lamps.empty()) return "–";
  // The first lamp speaks for the whole list, so the cell holds only while lamps of one symbol and
  // size pay alike.
  const PayRange range = RangeOf(lamps.front());
  std::string cell = "×" + std::to_string(range.lo);
  // A kind with one fixed pay shows a single number: 5 and 5 with two lamps give "×5 (2)".
  if (range.hi != range.lo) cell += "–" + std::to_string(range.hi);
  return cell + " (" + std::to_string(lamps.size()) + ")";
}

// Puts the list comma between names and last before the final one: three names use the comma once
// and then last, two use only last, and one name has no separator.
std::string JoinNames(const std::vector<std::int32_t>& symbols, const BilingualText& last) {
  std::string joined;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0) joined += i + 1 == symbols.size() ? last.Get() : mali_help_text::kListComma.Get();
    joined += SymbolName(symbols[i]);
  }
  return joined;
}

// Rates of 10, 15 and 20 become "×10 ×15 ×20"; the test for an empty row keeps the first entry
// free of a leading space.
std::string RateRow(const std::array<std::int32_t, 3>& rates) {
  std::string row;
  for (const std::int32_t rate : rates) row += (row.empty() ? "×" : " ×") + std::to_string(rate);
  return row;
}

// The symbols whose big lamps pay the multiplier that the given index choice moves.
std::vector<std::int32_t> SymbolsMovedBy(bool first_row) {
  std::vector<std::int32_t> symbols;
  for (std::int32_t symbol = 1; symbol <= kSymbols; ++symbol) {
    const std::vector<std::int32_t> big = LampsOf(symbol, true);
    if (big.empty()) continue;
    const std::int32_t lamp = big.front();
    // One index goes from 0 to 2 while the other stays at 0, so a difference can come only from
    // the index asked about. The middle choice plays no part.
    const bool moves = first_row ? M::LampMultiplier(lamp, 0, 0) != M::LampMultiplier(lamp, 2, 0)
                                 : M::LampMultiplier(lamp, 0, 0) != M::LampMultiplier(lamp, 0, 2);
    if (moves) symbols.push_back(symbol);
  }
  return symbols;
}

}  // namespace

HelpPage MaLiPaysPage() {
  HelpPage page{mali_help_text::kPaysTitle.Get(), {}};
  page.rows.push_back({{"", mali_help_text::kBigLamp.Get(), mali_help_text::kSmallLamp.Get()}});
  for (std::int32_t symbol = 1; symbol <= kSymbols; ++symbol) {
    page.rows.push_back({{SymbolName(symbol), PayCell(symbol, true), PayCell(symbol, false)}});
  }
  page.rows.push_back({{mali_help_text::kLampCountNote.Get(), "", ""}});
  page.rows.push_back({});
  page.rows.push_back({{mali_help_text::kRatesIntro.Get(), "", ""}});
  const LittleMaryOdds& pays = ActiveOdds().little_mary;
  // The flag must fit the row: big_2_4_pays goes with the first index (true) and big_5_7_pays with
  // the second (false). Swapped, each row would name the other's symbols.
  page.rows.push_back({{RateRow(pays.big_2_4_pays) + mali_help_text::kRatesPay.Get() +
                            JoinNames(SymbolsMovedBy(true), mali_help_text::kListComma),
                        "", ""}});
  page.rows.push_back({{RateRow(pays.big_5_7_pays) + mali_help_text::kRatesPay.Get() +
                            JoinNames(SymbolsMovedBy(false), mali_help_text::kListComma),
                        "", ""}});
  return page;
}

namespace {

// The symbols whose lamps send lights, in the order the light meets them, each once.
std::vector<std::int32_t> SendingSymbols() {
  // The sending lamps are 0, 4, 12, 16 and 23. The bars at 0 and 23 are both drawn as symbol 8, so
  // without the find below that name would be listed twice.
  std::vector<std::int32_t> symbols;
  for (std::int32_t lamp = 0; lamp < M::kLampCount; ++lamp) {
    const std::int32_t symbol = M::F_Type_A[static_cast<std::size_t>(lamp)];
    if (M::SendsLights(lamp) &&
        std::find(symbols.begin(), symbols.end(), symbol) == symbols.end()) {
      symbols.push_back(symbol);
    }
  }
  return symbols;
}

HelpRow Line(std::string sentence) { return {{std::move(sentence), "", ""}}; }

constexpr int kShareDecimals = 4;
constexpr int kReturnDecimals = 4;

// The long-run chances of each kind of result and the return, from the active odds table.
HelpPage ChancesPage() {
  HelpPage page{mali_help_text::kChancesTitle.Get(), {}};
  const LittleMaryFigures figures = AskLittleMaryFigures();
  // Figures that aren't ready end the page with one sentence, before any share is read. Only
  // kWorking sets working; any other state gives the sentence for unavailable figures.
  if (figures.state != FiguresState::kReady) {
    page.working = figures.state == FiguresState::kWorking;
    page.rows.push_back(Line(page.working ? help_text::kFiguresWorking.Get()
                                          : help_text::kFiguresUnavailable.Get()));
    return page;
  }
  for (std::size_t kind = 0; kind < figures.kind_share.size(); ++kind) {
    // kKindNames is read with the index of kind_share, so the two must list the kinds in the same
    // order.
    page.rows.push_back({{mali_help_text::kKindNames[kind].Get(), "",
                          PercentText(figures.kind_share[kind], kShareDecimals)}});
  }
  page.rows.push_back({});
  page.rows.push_back(
      {{mali_help_text::kWinShare.Get(), "", PercentText(figures.win_share, kShareDecimals)}});
  page.rows.push_back({{mali_help_text::kReturn.Get(), "",
                        DecimalText(figures.return_per_credit, kReturnDecimals)}});
  page.rows.push_back({});
  for (const BilingualText& note : mali_help_text::kChancesNotes)
    page.rows.push_back(Line(note.Get()));
  return page;
}

HelpPage BonusPage() {
  // With 8 symbols the half is 4, so the low sentence names symbols 1 to 4 and the high one 5 to
  // 8.
  constexpr std::int32_t kHalf = kSymbols / 2;
  HelpPage page{mali_help_text::kBonusTitle.Get(), {}};
  page.rows.push_back(Line(mali_help_text::kOnceMore1.Get()));
  page.rows.push_back(Line(mali_help_text::kOnceMoreLowPrefix.Get() + SymbolName(1) +
                           mali_help_text::kOnceMoreTo.Get() + SymbolName(kHalf) +
                           mali_help_text::kOnceMoreLowSuffix.Get()));
  page.rows.push_back(Line(mali_help_text::kOnceMoreHighPrefix.Get() + SymbolName(kHalf + 1) +
                           mali_help_text::kOnceMoreTo.Get() + SymbolName(kSymbols) +
                           mali_help_text::kOnceMoreHighSuffix.Get()));
  page.rows.push_back({});
  page.rows.push_back(Line(mali_help_text::kTrainPrefix.Get() + std::to_string(M::kTrainLength) +
                           mali_help_text::kTrainSuffix.Get()));
  page.rows.push_back({});
  page.rows.push_back(Line(mali_help_text::kSendPrefix.Get() +
                           JoinNames(SendingSymbols(), mali_help_text::kListOr) +
                           mali_help_text::kSendSuffix.Get()));
  page.rows.push_back(Line(mali_help_text::kSend2.Get()));
  // A text may leave the third sentence empty; it then adds no row, which would otherwise look
  // like one of the gaps.
  if (const std::string third = mali_help_text::kSend3.Get(); !third.empty())
    page.rows.push_back(Line(third));
  page.rows.push_back({});
  page.rows.push_back(Line(mali_help_text::kGamble1.Get()));
  page.rows.push_back(Line(mali_help_text::kGamble2.Get()));
  page.rows.push_back(Line(mali_help_text::kGamble3.Get()));
  page.rows.push_back({});
  page.rows.push_back(Line(mali_help_text::kBonusX2.Get()));
  return page;
}

}  // namespace

// The pages hold finished strings, so a change of language, or figures that become ready later,
// show only in pages built by a new call.
HelpPages MaLiHelpPages() {
  return {MaLiPaysPage(), BonusPage(), ChancesPage(), KeysHelpPage(mali_help_text::kKeyLines)};
}

}  // namespace pa
