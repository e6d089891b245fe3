#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pa::cli {

int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace pa::cli
