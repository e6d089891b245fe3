#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

// pocket-arcade script FILE|- [OPTIONS]: runs a headless script ("-": from in). Returns 0
// when every line worked, 1 when a line failed, 2 when the command line was wrong or the
// script could not be read.
int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace pa::cli
