#pragma once

#include <string>
#include <string_view>

namespace pa {

// The text with every whole number of four digits or more written in groups of three
// separated by "," ("WIN 12500" reads "WIN 12,500"). Digits after a decimal point or a
// group separator are left as they are, so a grouped text or a fraction stays unchanged.
std::string GroupDigits(std::string_view text);

}  // namespace pa
