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

namespace text = pk5_help_text;

HelpRow Line(std::string sentence) { return {{std::move(sentence), "", ""}}; }

const auto& HandNames() {
  return GsData::Get().LanguageMode == 0 ? PK5_Data::WinType_C : PK5_Data::WinType_E;
}

}  // namespace

HelpPage Pk5PaytablePage(const PayTable& rates) {
  const auto& names = HandNames();
  HelpPage page{text::kPaytableTitle.Get(), {}};
  // Best hand first, as the machine's own paytable reads.
  for (std::size_t type = rates.size(); type >= 1; --type) {
    page.rows.push_back({{std::string(names[type]), "×" + std::to_string(rates[type - 1]), ""}});
  }
  page.rows.push_back({});
  page.rows.push_back(Line(text::kLowestPair1.Get()));
  page.rows.push_back(Line(text::kLowestPair2.Get()));
  return page;
}

namespace {

constexpr int kChanceDecimals = 4;

// The chance of each final hand under the best holds from a shuffled deck, and the return.
HelpPage ChancesPage() {
  HelpPage page{text::kChancesTitle.Get(), {}};
  const PokerFigures figures = AskPokerFigures();
  if (figures.state != FiguresState::kReady) {
    page.working = figures.state == FiguresState::kWorking;
    page.rows.push_back(Line(page.working ? help_text::kFiguresWorking.Get()
                                          : help_text::kFiguresUnavailable.Get()));
    return page;
  }
  const auto& names = HandNames();
  for (std::size_t type = figures.type_chance.size(); type-- > 0;) {
    page.rows.push_back(
        {{std::string(names[type]), "", PercentText(figures.type_chance[type], kChanceDecimals)}});
  }
  page.rows.push_back({});
  page.rows.push_back({{text::kReturn.Get(), "", figures.return_text}});
  page.rows.push_back({});
  for (const BilingualText& note : text::kChancesNotes) page.rows.push_back(Line(note.Get()));
  return page;
}

HelpPage PlayPage() {
  HelpPage page{text::kPlayTitle.Get(), {}};
  for (const BilingualText& line : text::kPlayLines) page.rows.push_back(Line(line.Get()));
  page.rows.push_back(
      Line(text::kDoublePrefix.Get() + std::to_string(kCompareLevels) + text::kDoubleSuffix.Get()));
  for (const BilingualText& line : text::kDoubleLines) page.rows.push_back(Line(line.Get()));
  page.rows.push_back(Line(text::kBonusPrefix.Get() + std::to_string(kCompareLevelBonus) +
                           text::kBonusSuffix.Get()));
  return page;
}

HelpPage CoachPage() {
  HelpPage page{text::kCoachTitle.Get(), {}};
  for (const BilingualText& line : text::kCoachLines) page.rows.push_back(Line(line.Get()));
  return page;
}

}  // namespace

HelpPages Pk5HelpPages(const PayTable& rates) {
  return {Pk5PaytablePage(rates), ChancesPage(), PlayPage(), CoachPage(),
          KeysHelpPage(text::kKeyLines)};
}

}  // namespace pa
