/*
 * Keeps one figures source as a pointer in the current game's records. Each Ask function looks it
 * up afresh, so installing another source, or null, takes effect on the next call; with null the
 * answer is an empty list.
 */
#include "shell/gamble_figures.h"

#include "platform/record_set.h"

namespace pa {
namespace {

struct InstalledGambleSource {
  GambleFiguresSource* source = nullptr;
};

GambleFiguresSource* Source() { return GameRecords().Get<InstalledGambleSource>().source; }

}  // namespace

void SetGambleFiguresSource(GambleFiguresSource* source) {
  GameRecords().Get<InstalledGambleSource>().source = source;
}

std::vector<DoubleUpBetFigures> AskDoubleUpFigures() {
  return Source() != nullptr ? Source()->DoubleUp() : std::vector<DoubleUpBetFigures>{};
}

std::vector<GambleStepFigures> AskLittleMaryGambleFigures() {
  return Source() != nullptr ? Source()->LittleMaryGamble() : std::vector<GambleStepFigures>{};
}

}  // namespace pa
