#pragma once

#include <filesystem>

namespace pa {

// Makes the folder, readable by its owner only (0700), when it is missing; the missing
// folders above it are made 0755 at most, whatever the umask. An existing folder is left
// as it is.
void MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace pa
