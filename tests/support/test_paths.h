#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pa::test {

// A script under tests/scripts/ of the source tree, as a path string for the driver.
inline std::string ScriptPath(std::string_view name) {
  return (std::filesystem::path(PA_SOURCE_DIR) / "tests" / "scripts" / name).string();
}

}  // namespace pa::test
