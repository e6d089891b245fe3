#pragma once

// printf-style formatting onto a stream, for the workbench's fixed-width tables.
#include <cstdio>
#include <ostream>

namespace pa::cli {

template <typename... Args>
void Printf(std::ostream& out, const char* format, Args... args) {
  char line[240];
  std::snprintf(line, sizeof line, format, args...);
  out << line;
}

}  // namespace pa::cli
