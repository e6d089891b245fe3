/*
 * Expands the header's single field list, so an added row joins the reset.
 */
#include "shell/gs_data.h"

namespace pa {

void GsData::reset() { PA_GS_DATA_FIELDS(PA_RESET_RECORD_FIELD) }

}  // namespace pa
