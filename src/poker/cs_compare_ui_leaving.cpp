// What the compare game's stake is worth to a player who leaves now: nothing drawn is lost.
#include "poker/compare_rules.h"
#include "poker/cs_compare_ui.h"
#include "poker/pk5_data.h"
#include "poker/pk5_flow.h"

namespace pa {

namespace flow = compare_flow;

std::int64_t Cs_ComPareUI::SettledStake() const {
  const std::int64_t stake = PK5_Data::Get().CompareScore;
  if (Shared().Play_PA == flow::kCkCompare) {
    const std::int64_t won = CompareWin(stake, c_type, AllPa[static_cast<std::size_t>(c_inx)]);
    return won > 0 ? won : 0;
  }
  if (Shared().Play_PA == flow::kShowAdd) return Cmp_WinScore;
  if (Shared().Play_PA == flow::kDoAdd) return AddStake(stake, NeedAddScore);
  if (Shared().Play_PA == flow::kDelay && Lv >= kCompareLevels)
    return AddStake(stake, kCompareLevelBonus);
  return stake;
}

}  // namespace pa
