/*
 * Forwards each request for figures to the one installed source, and turns numbers into text for
 * display. Without a source the caller gets default-constructed figures, whose state is
 * kUnavailable and whose shares are 0.
 */
#include "shell/odds_figures.h"

#include <cstdio>

namespace pa {
namespace {

OddsFiguresSource* g_source = nullptr;

}  // namespace

void SetOddsFiguresSource(OddsFiguresSource* source) { g_source = source; }

LittleMaryFigures AskLittleMaryFigures() {
  return g_source != nullptr ? g_source->LittleMary() : LittleMaryFigures{};
}

PokerFigures AskPokerFigures() { return g_source != nullptr ? g_source->Poker() : PokerFigures{}; }

std::string DecimalText(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string PercentText(double share, int decimals) {
  return DecimalText(100 * share, decimals) + "%";
}

}  // namespace pa
