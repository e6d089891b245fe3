#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

// pocket-arcade soak [--frames N] [--seed S] [--replay FILE] [OPTIONS]: plays the app at
// random headless and checks it (see RunSoak). Returns 0 with no finding, 1 with one, 2 when
// the command line was wrong or the replay file cannot be written.
int RunSoakCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pa::cli
