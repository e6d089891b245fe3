#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

// "pocket-arcade [OPTIONS]": plays in a window (adverts default to auto). With
// "--screenshot FILE --after S [SCRIPT] [OPTIONS]" it instead runs the game headless as
// "script" does and writes a PNG of the screen after S seconds.
int RunWindow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pa::cli
