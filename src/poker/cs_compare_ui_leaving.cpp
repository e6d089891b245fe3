// What the compare game's stake is worth to a player who leaves now: nothing drawn is lost.
#include "poker/compare_round.h"
#include "poker/cs_compare_ui.h"
#include "poker/pk5_data.h"

namespace pa {

std::int64_t Cs_ComPareUI::SettledStake() const {
  return SettledCompareStake(Shared(), PK5_Data::Get().CompareScore);
}

}  // namespace pa
