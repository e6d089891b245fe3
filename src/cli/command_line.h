#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

// Runs the pocket-arcade command line (args without the program name) and returns the exit
// status: 0 done, 1 the work found errors, 2 the command line was wrong.
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace pa::cli
