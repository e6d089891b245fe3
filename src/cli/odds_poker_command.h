#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

// pocket-arcade odds poker: the exact return under the best holds, or a simulation of the
// machine's own deal.
int RunOddsPoker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pa::cli
