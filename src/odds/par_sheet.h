#pragma once

// The par sheet: every figure of both machines — the poker machine's exact return and its
// simulated steered deal, Little Mary's exact return, its simulated rounds and its gamble,
// and the poker double-up — with the configuration it was made from and the seed and interval
// of every simulated figure, in Traditional Chinese or English.
#include <cstdint>
#include <optional>
#include <string>

#include "odds/little_mary_exact.h"
#include "odds/poker_rule.h"
#include "odds/report_document.h"

namespace pa::odds {

struct ParSheetRequest {
  PokerRule poker;
  std::int64_t poker_rounds = 1'000'000;  // for each number of hands
  LittleMaryStakes stakes = {1, 1, 1, 1, 1, 1, 1, 1};
  std::int64_t little_mary_rounds = 1'000'000;
  std::uint64_t seed = 1;
  int threads = 0;
  int language = 1;     // 0 Traditional Chinese, 1 English
  std::string made_by;  // the command line, shown with the configuration
};

struct ParSheet {
  ReportDocument document;
  std::optional<std::string> error;
};

ParSheet MakeParSheet(const ParSheetRequest& request);

}  // namespace pa::odds
