#pragma once

// Exact fractions written as decimals: the rounding is done in whole numbers, so the digits
// shown are the fraction's own, never a double's.
#include <string>

#include "odds/wide_int.h"

namespace pa::odds {

// numerator / denominator (denominator above 0) rounded half up to the given decimals.
std::string DecimalText(Int128 numerator, Int128 denominator, int decimals);

}  // namespace pa::odds
