/*
 * Builds whole par sheets in two languages, renders them as Markdown and searches the text for
 * fragments that must or must not appear.
 */
#include "odds/par_sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace pa::odds {
namespace {

// Language 1 gives English and 0 Chinese; the seed and thread count reappear in the expected
// texts, so change them together.
std::string Sheet(int language) {
  ParSheetRequest request;
  request.poker_rounds = 1000;
  request.little_mary_rounds = 1000;
  request.seed = 3;
  request.threads = 2;
  request.language = language;
  const ParSheet sheet = MakeParSheet(request);
  // The error is dereferenced only when the expectation fails, that is, when there is one.
  EXPECT_FALSE(sheet.error) << *sheet.error;
  return RenderMarkdown(sheet.document);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A tuner reads Little Mary's symbols by name, the configuration in the sheet's language, and
// next to every simulated figure what it depends on.
TEST(ParSheet, NamesSymbolsSpeaksItsLanguageAndSaysWhatSimulatedFiguresDependOn) {
  const std::string en = Sheet(1);
  // The fraction 114/47 is 43 two pairs at 2 plus 4 full houses at 7, over 47 possible draws.
  for (const char* part :
       {"| Apple |", "| BAR |", "big 77 1", "big Apple..Bell 10", "Apple 1, Orange 1",
        "big Orange..Bell, big Melon..77", "(seed 3, 2 workers)",
        "depend on the seed and on the number of workers", "depend on the seed alone",
        "| 1 | J♥ J♦ 7♦ 7♥ | 2.4255319149 (114/47) |", "The cost of common mistakes"}) {
    EXPECT_TRUE(Has(en, part)) << part;
  }
  EXPECT_FALSE(Has(en, "Symbol 1"));

  const std::string zh = Sheet(0);
  for (const char* part : {"| 蘋果 |", "大77 1", "大蘋果..鈴鐺 10", "對子 ", "蘋果 1、柳橙 1",
                           "（種子 3，2 個工作程序）", "常見錯誤的代價", "全換"}) {
    EXPECT_TRUE(Has(zh, part)) << part;
  }
  // The search is case-sensitive and matches inside longer words, so one leftover anywhere in the
  // sheet fails.
  for (const char* raw : {"big ", "small", "any lamp", "pair", "straight", "flush", "Symbol"}) {
    EXPECT_FALSE(Has(zh, raw)) << raw;
  }
}

}  // namespace
}  // namespace pa::odds
