#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

int RunWindow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pa::cli
