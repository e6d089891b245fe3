#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "platform/stop_signals.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A game run stops on these signals as leaving would; a workbench command just exits.
  if (args.empty() || args[0] != "odds") pa::CatchStopSignals();
  return pa::cli::RunCommandLine(args, std::cin, std::cout, std::cerr);
}
