#include "cli/odds_little_mary_command.h"

#include <ostream>

namespace pa::cli {

int RunOddsLittleMary(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  (void)args;
  (void)out;
  err << "pocket-arcade: this command is not in this build yet\n";
  return 2;
}

}  // namespace pa::cli
