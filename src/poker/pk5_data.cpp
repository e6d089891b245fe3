#include "poker/pk5_data.h"

#include "shell/odds_config.h"

namespace pa {

void PK5_Data::reset() {
  PA_PK5_DATA_SCREEN_FIELDS(PA_RESET_RECORD_FIELD)
  PA_PK5_DATA_DUMPED_FIELDS(PA_RESET_RECORD_FIELD)
  SharedFlags::reset();
  // The thresholds a run starts from are the odds table's.
  const PokerOdds& odds = ActiveOdds().poker;
  Next_Pa1 = odds.pair_plant.start;
  Next_Pa4 = odds.straight_plant.start;
  Next_Pa5 = odds.flush_plant.start;
}

}  // namespace pa
