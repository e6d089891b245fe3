/*
 * Parents get default permissions through create_directories; the folder itself gets its
 * owner-only mode in the mkdir call.
 */
#include "platform/private_folder.h"

#include <sys/stat.h>

namespace pa {

void MakePrivateFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return;
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
  ::mkdir(folder.c_str(), 0700);
}

}  // namespace pa
