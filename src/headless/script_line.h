#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

// Splits one script line into words at blanks. "#" starts a comment. A word in double
// quotes may hold blanks and "#", with \" for a quote, \\ for a backslash and \n for a line
// break. Returns what is wrong with the line, or nothing.
std::optional<std::string> SplitScriptLine(std::string_view line, std::vector<std::string>& words);

}  // namespace pa
