/*
 * Turns an amount into decimal text and has GroupDigits separate it.
 */
#include "poker/play_5pk_format.h"

#include "platform/digit_groups.h"

namespace pa {

std::string GroupedNumber(std::int64_t value) { return GroupDigits(std::to_string(value)); }

}  // namespace pa
