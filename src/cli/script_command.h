#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/options.h"
#include "headless/driver_options.h"

namespace pa::cli {

// How the headless driver runs for these options (also the screenshot's run).
DriverOptions ToDriverOptions(const GameOptions& options);

// pocket-arcade script FILE|- [OPTIONS]: runs a headless script ("-": from in). Returns 0
// when every line worked, 1 when a line failed, 2 when the command line was wrong or the
// script could not be read.
int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace pa::cli
