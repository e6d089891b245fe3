#pragma once

// The par sheet's hold values: the best holds of a few typical deals and what the common
// mistakes cost, under the sheet's paytable.
#include "odds/hold_values.h"
#include "odds/report_document.h"

namespace pa::odds {

// language 0 Traditional Chinese, else English.
void WriteHoldValues(const HoldAdvisor& advisor, int language, ReportDocument& doc);

}  // namespace pa::odds
