#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace pa::test {

// What a command printed on its two streams and the status it returned.
struct CommandOutcome {
  int status;
  std::string out, err;
};

// Runs a command that takes its arguments and its two output streams.
template <class Command>
CommandOutcome RunCommand(Command&& command, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace pa::test
