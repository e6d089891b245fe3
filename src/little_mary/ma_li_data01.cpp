/*
 * Resets the fields of the header's two lists to their listed defaults.
 */
#include "little_mary/ma_li_data01.h"

namespace pa {

void MaLiData01::reset() {
  PA_MALI_DATA01_DUMPED_FIELDS(PA_RESET_RECORD_FIELD)
  PA_MALI_DATA01_OTHER_FIELDS(PA_RESET_RECORD_FIELD)
}

}  // namespace pa
