/*
 * Passes the arguments after the program name and the standard streams to RunCommandLine, whose
 * result becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return pa::cli::RunCommandLine(args, std::cin, std::cout, std::cerr);
}
