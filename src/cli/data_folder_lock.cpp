/*
 * Tries to take the folder lock and turns the outcome into a go or no-go answer, with a message on
 * err for anything but success.
 */
#include "cli/data_folder_lock.h"

#include <string>

#include "platform/terminal_text.h"

namespace pa::cli {

bool HoldDataFolder(const std::filesystem::path& folder, FolderLock& lock, std::ostream& err) {
  std::string why;
  switch (lock.Take(folder, why)) {
    case FolderLock::Outcome::Taken:
      return true;
    case FolderLock::Outcome::HeldByAnother:
      err << "pocket-arcade: the game is already running with the data folder "
          << EscapeForTerminal(folder.string()) << "; close it first, or give another --data-dir\n";
      return false;
    case FolderLock::Outcome::Failed:
      err << "pocket-arcade: " << EscapeForTerminal(why)
          << "; playing on, but another copy of the game could use the same folder\n";
      // Failing to make a lock is no proof that another game runs, so this case warns and still
      // lets the game start; a held lock stops it.
      return true;
  }
  return true;
}

}  // namespace pa::cli
