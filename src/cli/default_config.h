#pragma once

#include <filesystem>
#include <optional>

namespace pa::cli {

// The configuration file a run reads when it is given no --config: the installed game's
// defaults in its system folder (share/pocket-arcade beside the program's games folder), else
// the config folder beside the program (a build tree links the repository's there). Nothing
// when neither holds the file: the built-in defaults, the same values, stand in.
std::optional<std::filesystem::path> FindDefaultConfig(const std::filesystem::path& program);

// The running program's own file, through any links; empty when the system does not say.
std::filesystem::path RunningProgram();

}  // namespace pa::cli
