#include "cli/script_command.h"

#include <ostream>

namespace pa::cli {

int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  (void)args;
  (void)in;
  (void)out;
  err << "pocket-arcade: this command is not in this build yet\n";
  return 2;
}

}  // namespace pa::cli
