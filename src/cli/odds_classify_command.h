/*
 * Classifies hands from a stream; returns 1 after bad lines, 2 on bad arguments.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

int RunOddsClassify(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace pa::cli
