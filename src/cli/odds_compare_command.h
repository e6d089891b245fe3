#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

// pocket-arcade odds compare: the poker double-up's bets, levels and bonus.
int RunOddsCompare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pa::cli
