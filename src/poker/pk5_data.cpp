/*
 * Replaces the declared default plant thresholds with the active odds' start values on
 * construction.
 */
#include "poker/pk5_data.h"

#include "shell/odds_config.h"

namespace pa {

PK5_Data::PK5_Data() {
  const PokerOdds& odds = ActiveOdds().poker;
  Next_Pa1 = odds.pair_plant.start;
  Next_Pa4 = odds.straight_plant.start;
  Next_Pa5 = odds.flush_plant.start;
}

}  // namespace pa
