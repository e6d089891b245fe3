#pragma once

#include <functional>
#include <string>

namespace pa::web {

// A folder of the browser's virtual file system kept in IndexedDB, so that what the game
// writes there outlives the page. Files written there are only in memory until stored.

enum class SaveFolderState {
  Loaded = 0,       // the stored files are in place
  Unavailable = 1,  // the browser keeps nothing for this page (no IndexedDB, or it failed)
  InUse = 2,        // another tab of the game holds the folder
};

// Takes the folder for this tab (one tab at a time, as one game holds a data folder on the
// desktop), mounts it (created if missing) and reads what the browser keeps of it; then
// ready runs. The game must not touch the folder before, or a fresh start would be saved
// over the stored one; when it is InUse the game must not run at all, or two tabs would
// save over each other's credits.
void MountSaveFolder(const std::string& path, std::function<void(SaveFolderState)> ready);

// Writes the folder's changes back to IndexedDB, in the background. A call while a store
// is running is folded into one more store after it, so no write is left out. The changed
// file (in the folder) is also copied at once to the page's local storage, which a reload
// or a closed tab cannot cut off as it can a store still running; the next mount puts that
// copy in place over what IndexedDB kept, as it is never older.
void StoreSaveFolder(const std::string& changed_file);

}  // namespace pa::web
