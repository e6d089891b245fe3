#include "platform/private_folder.h"

#include <sys/stat.h>

#include <vector>

namespace pa {
namespace {

// The mode of the folders made above a data folder: others may look in, never write, even
// under a permissive umask (mkdir takes the umask off this, so a stricter one still counts).
constexpr mode_t kFolderAboveMode = 0755;

// Makes every missing folder from the top down to folder with the given mode.
void MakeFoldersDownTo(const std::filesystem::path& folder, mode_t mode) {
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  for (auto p = folder; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) ::mkdir(it->c_str(), mode);
}

}  // namespace

void MakePrivateFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return;
  if (folder.has_parent_path()) MakeFoldersDownTo(folder.parent_path(), kFolderAboveMode);
  ::mkdir(folder.c_str(), 0700);
}

}  // namespace pa
