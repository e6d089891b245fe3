#include "poker/pk5_data.h"

namespace pa {

void PK5_Data::reset() {
  PA_PK5_DATA_SCREEN_FIELDS(PA_RESET_RECORD_FIELD)
  PA_PK5_DATA_DUMPED_FIELDS(PA_RESET_RECORD_FIELD)
  SharedFlags::reset();
}

}  // namespace pa
