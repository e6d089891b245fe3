// The input of "odds classify": any bytes on standard input. Every line that is not blank
// or a comment gives exactly one output line or one error line, and the exit status says
// whether there was an error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/odds_classify_command.h"
#include "fuzz_support.h"

namespace {

std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

bool Counted(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first != std::string::npos && line[first] != '#';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = pa::cli::RunOddsClassify({}, in, out, err);

  std::istringstream lines(input);
  std::size_t counted = 0;
  for (std::string line; std::getline(lines, line);) counted += Counted(line) ? 1 : 0;
  const std::size_t errors = Lines(err.str());
  pa::fuzz::Require(Lines(out.str()) + errors == counted, "a line gave no answer or two");
  pa::fuzz::Require(status == (errors > 0 ? 1 : 0), "the exit status does not match the errors");
  return 0;
}
