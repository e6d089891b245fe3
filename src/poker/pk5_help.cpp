/*
 * Builds the poker machine's help as five pages, gathered by Pk5HelpPages in a fixed order:
 * paytable, chances, play and double-up, coach, keys. The paytable comes from the rates passed in
 * and the chances from AskPokerFigures, while the other pages come from bilingual text tables. A
 * row has three cells, and sentences take the first one alone. Texts are picked for the language
 * of the moment as a page is built, so a language change needs the pages built again.
 */
#include "poker/pk5_help.h"

#include <string>

#include "poker/compare_rules.h"
#include "poker/pk5_data.h"
#include "poker/pk5_help_texts.h"
#include "shell/gs_data.h"
#include "shell/help_keys_page.h"
#include "shell/help_texts.h"
#include "shell/odds_figures.h"

namespace pa {
namespace {

HelpRow PokerHelpLine(std::string sentence) { return {{std::move(sentence), "", ""}}; }

// Both tables are indexed by hand type, so entry 1 names the lowest paying hand and entry 0 has no
// row in the paytable.
const auto& HandNames() {
  return GsData::Get().LanguageMode == 0 ? PK5_Data::WinType_C : PK5_Data::WinType_E;
}

}  // namespace

HelpPage Pk5PaytablePage(const PayTable& rates) {
  const auto& names = HandNames();
  HelpPage page{pk5_help_text::kPaytableTitle.Get(), {}};
  // Best hand first, as the machine's own paytable reads.
  for (std::size_t type = rates.size(); type >= 1; --type) {
    // Names start at type 0 but rates at type 1, hence the shift: type 9 takes names[9] and
    // rates[8].
    page.rows.push_back({{std::string(names[type]), "×" + std::to_string(rates[type - 1]), ""}});
  }
  page.rows.push_back({});
  page.rows.push_back(PokerHelpLine(pk5_help_text::kLowestPair1.Get()));
  page.rows.push_back(PokerHelpLine(pk5_help_text::kLowestPair2.Get()));
  return page;
}

namespace {

constexpr int kHelpChanceDecimals = 4;

// The chance of each final hand under the best holds from a shuffled deck, and the return.
HelpPage PokerChancesPage() {
  HelpPage page{pk5_help_text::kChancesTitle.Get(), {}};
  const PokerFigures figures = AskPokerFigures();
  // Until the figures are ready the page is a single line, and page.working tells a calculation
  // still running from one that gave nothing.
  if (figures.state != FiguresState::kReady) {
    page.working = figures.state == FiguresState::kWorking;
    page.rows.push_back(PokerHelpLine(page.working ? help_text::kFiguresWorking.Get()
                                                   : help_text::kFiguresUnavailable.Get()));
    return page;
  }
  const auto& names = HandNames();
  // The test comes before the decrement, so the unsigned index runs from the last entry down to 0
  // without wrapping. Unlike the paytable, this list includes type 0.
  for (std::size_t type = figures.type_chance.size(); type-- > 0;) {
    page.rows.push_back({{std::string(names[type]), "",
                          PercentText(figures.type_chance[type], kHelpChanceDecimals)}});
  }
  page.rows.push_back({});
  page.rows.push_back({{pk5_help_text::kReturn.Get(), "", figures.return_text}});
  page.rows.push_back({});
  for (const BilingualText& note : pk5_help_text::kChancesNotes)
    page.rows.push_back(PokerHelpLine(note.Get()));
  return page;
}

HelpPage PlayPage() {
  HelpPage page{pk5_help_text::kPlayTitle.Get(), {}};
  for (const BilingualText& line : pk5_help_text::kPlayLines)
    page.rows.push_back(PokerHelpLine(line.Get()));
  // The level count is taken from the compare rules, so this sentence follows a change of
  // kCompareLevels by itself.
  page.rows.push_back(PokerHelpLine(pk5_help_text::kDoublePrefix.Get() +
                                    std::to_string(kCompareLevels) +
                                    pk5_help_text::kDoubleSuffix.Get()));
  for (const BilingualText& line : pk5_help_text::kDoubleLines)
    page.rows.push_back(PokerHelpLine(line.Get()));
  page.rows.push_back(PokerHelpLine(pk5_help_text::kBonusPrefix.Get() +
                                    std::to_string(kCompareLevelBonus) +
                                    pk5_help_text::kBonusSuffix.Get()));
  return page;
}

HelpPage CoachPage() {
  HelpPage page{pk5_help_text::kCoachTitle.Get(), {}};
  for (const BilingualText& line : pk5_help_text::kCoachLines)
    page.rows.push_back(PokerHelpLine(line.Get()));
  return page;
}

}  // namespace

HelpPages Pk5HelpPages(const PayTable& rates) {
  return {Pk5PaytablePage(rates), PokerChancesPage(), PlayPage(), CoachPage(),
          KeysHelpPage(pk5_help_text::kKeyLines)};
}

}  // namespace pa
