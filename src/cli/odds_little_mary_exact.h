#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

namespace pa::cli {

// odds littlemary --exact: the machine's exact long-run return for the stakes, each symbol
// staked alone, and the big/small gamble per streak level. Returns the exit status.
int PrintLittleMaryExact(const std::array<std::int32_t, 8>& stakes, bool json, std::ostream& out,
                         std::ostream& err);

}  // namespace pa::cli
