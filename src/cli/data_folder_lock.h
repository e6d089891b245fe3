#pragma once

#include <filesystem>
#include <ostream>

#include "platform/folder_lock.h"

namespace pa::cli {

// Takes the data folder for this run. False, having said so on err, when another running
// game holds it: two games on one folder would write over each other's saves. A lock that
// cannot be made at all (a read-only folder) is reported and the game plays on.
bool HoldDataFolder(const std::filesystem::path& folder, FolderLock& lock, std::ostream& err);

}  // namespace pa::cli
