#include "sdl/closing_save.h"

#include <fstream>

#include "platform/settings_store.h"

namespace pa {

bool SaveIfChanged(SettingsStore& store) {
  if (store.File().empty()) return true;
  std::ifstream file(store.File());
  if (!file && store.Values().empty()) return true;
  if (file) {
    // Read for comparison only: an unreadable file is simply written anew.
    const nlohmann::json on_disk = nlohmann::json::parse(file, nullptr, false);
    if (!on_disk.is_discarded() && on_disk == store.Values()) return true;
  }
  return store.Save();
}

}  // namespace pa
