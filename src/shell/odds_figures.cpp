/*
 * Passes the help pages' questions on to the source installed in the current game's records, and
 * turns figures into text.
 */
#include "shell/odds_figures.h"

#include <cstdio>

#include "platform/record_set.h"

namespace pa {
namespace {

// The current game's source.
struct InstalledSource {
  OddsFiguresSource* source = nullptr;
};

OddsFiguresSource* OddsFiguresSourceSlot() { return GameRecords().Get<InstalledSource>().source; }

}  // namespace

void SetOddsFiguresSource(OddsFiguresSource* source) {
  GameRecords().Get<InstalledSource>().source = source;
}

LittleMaryFigures AskLittleMaryFigures() {
  // Without a source the default figures go out, whose state is kUnavailable.
  return OddsFiguresSourceSlot() != nullptr ? OddsFiguresSourceSlot()->LittleMary()
                                            : LittleMaryFigures{};
}

PokerFigures AskPokerFigures() {
  return OddsFiguresSourceSlot() != nullptr ? OddsFiguresSourceSlot()->Poker() : PokerFigures{};
}

std::string DecimalText(double value, int decimals) {
  // Longer text is cut to 63 characters.
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string PercentText(double share, int decimals) {
  // A share is a fraction of one: 0.037351 with 4 decimals gives "3.7351%".
  return DecimalText(100 * share, decimals) + "%";
}

}  // namespace pa
