#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

// pocket-arcade odds hold CARDS: the exact value of each of the 32 holds of one deal.
int RunOddsHold(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pa::cli
