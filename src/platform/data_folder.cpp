/*
 * Picks the data folder's path from the environment, moving on to the next choice when a variable
 * is unset or empty; it only builds the path and does not create the folder.
 */
#include "platform/data_folder.h"

namespace pa {
namespace {

constexpr const char* kFolderName = "pocket-arcade";

}  // namespace

std::filesystem::path XdgDataFolder::Path() const {
  if (const char* xdg = environment_("XDG_DATA_HOME"); xdg && *xdg) {
    const std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / kFolderName;
  }
  if (const char* home = environment_("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / kFolderName;
  }
  return std::filesystem::current_path() / kFolderName;
}

}  // namespace pa
