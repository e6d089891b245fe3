#include "odds/par_sheet_holds.h"

#include <gtest/gtest.h>

#include <string>

namespace pa::odds {
namespace {

// The holds and the mistakes are valued under the sheet's own paytable, not the machine's.
TEST(ParSheetHolds, HoldsAndMistakesAreValuedUnderTheSheetsPaytable) {
  PokerRule jacks;
  jacks.rates = {1, 2, 3, 4, 6, 9, 25, 50, 800};
  jacks.pair_from = 11;
  ReportDocument doc;
  WriteHoldValues(HoldAdvisor(jacks), 1, doc);
  const std::string text = RenderMarkdown(doc);
  for (const char* row : {
           // two pairs kept: 4 full houses at 9 and 43 two pairs at 2 of 47 draws
           "| 1 | J♥ J♦ 7♦ 7♥ | 2.5957446809 (122/47) |",
           // a low pair's value follows the table too (0.7617021277 on the machine's)
           "| 1 | 4♣ 4♦ | 0.8236817761 (4452/5405) |",
           "| Keeping a kicker with a pair | J♠ J♥ A♣ 8♦ 3♠ | J♠ J♥ A♣ (1.416281) | "
           "J♠ J♥ (1.536540) | 0.120259 |",
       }) {
    EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
  }
}

}  // namespace
}  // namespace pa::odds
