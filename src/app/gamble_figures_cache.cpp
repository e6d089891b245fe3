/*
 * Copies the workbench's compare odds and gamble levels into the screens' own figure types, each
 * list held in an optional so that an empty list still counts as worked out.
 */
#include "app/gamble_figures_cache.h"

#include "odds/card_index.h"
#include "odds/compare_odds.h"
#include "odds/little_mary_gamble.h"

namespace pa {

GambleFiguresCache::GambleFiguresCache() { SetGambleFiguresSource(this); }

GambleFiguresCache::~GambleFiguresCache() { SetGambleFiguresSource(nullptr); }

std::vector<DoubleUpBetFigures> GambleFiguresCache::DoubleUp() {
  if (!double_up_) {
    double_up_.emplace();
    for (const odds::CompareBet& bet : odds::CompareOdds()) {
      // The cast makes the division floating-point, so the win chance stays a fraction of the
      // deck.
      double_up_->push_back({bet.c_type, bet.multiplier,
                             bet.winning_cards / static_cast<double>(odds::kDeckCards),
                             bet.return_per_level});
    }
  }
  return *double_up_;
}

std::vector<GambleStepFigures> GambleFiguresCache::LittleMaryGamble() {
  if (!little_mary_) {
    little_mary_.emplace();
    const odds::LittleMaryGamble gamble = odds::ReadLittleMaryGamble();
    // After a read error the list stays empty but present, so later asks don't read again.
    if (!gamble.error) {
      for (const odds::GambleLevel& level : gamble.levels)
        little_mary_->push_back({level.win_chance, level.return_per_credit});
    }
  }
  return *little_mary_;
}

}  // namespace pa
