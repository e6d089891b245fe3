#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pa {

// A new, empty folder under /tmp whose name starts with the given one; the tool ends if
// none can be made.
inline std::filesystem::path NewTemporaryFolder(const std::string& name) {
  std::string pattern = "/tmp/" + name + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) std::exit(1);
  return pattern;
}

}  // namespace pa
