#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

// pocket-arcade odds report: the par sheet of both machines as HTML, Markdown or JSON.
int RunOddsReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pa::cli
