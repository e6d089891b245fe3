#pragma once

#include <functional>
#include <string>

namespace pa::web {

// A folder of the browser's virtual file system kept in IndexedDB, so that what the game
// writes there outlives the page. Files written there are only in memory until stored.

// Mounts the folder (created if missing) and reads what the browser keeps of it. loaded
// runs once that is done, true when the stored files are in place; the game must not read
// or write the folder before, or a fresh start would be saved over the stored one.
void MountSaveFolder(const std::string& path, std::function<void(bool loaded)> loaded);

// Writes the folder's changes back to IndexedDB, in the background. A call while a store
// is running is folded into one more store after it, so no write is left out.
void StoreSaveFolder();

}  // namespace pa::web
