#include "cli/default_config.h"

#include <system_error>

namespace pa::cli {
namespace {

constexpr const char* kConfigName = "pocket-arcade.json";

// PA_INSTALLED_DATA, set by the build from the install layout: the installed data folder as
// seen from the installed program's folder ("../share/pocket-arcade").
constexpr const char* kInstalledData = PA_INSTALLED_DATA;

}  // namespace

std::optional<std::filesystem::path> FindDefaultConfig(const std::filesystem::path& program) {
  const std::filesystem::path folder = program.parent_path();
  for (const std::filesystem::path& candidate :
       {(folder / kInstalledData / kConfigName).lexically_normal(),
        folder / "config" / kConfigName}) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path RunningProgram() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}

}  // namespace pa::cli
