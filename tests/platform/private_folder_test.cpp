#include "platform/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace pa {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// The folders made above the data folder are writable by their owner only, and the data
// folder is private, even under umask 000.
TEST(PrivateFolder, FoldersAboveIgnoreAPermissiveUmask) {
  const fs::path top = fs::temp_directory_path() / ("pa-private-" + std::to_string(::getpid()));
  fs::remove_all(top);
  const mode_t old = ::umask(0);
  MakePrivateFolder(top / "a" / "b" / "data");
  ::umask(old);
  EXPECT_EQ(ModeOf(top), 0755u);
  EXPECT_EQ(ModeOf(top / "a" / "b"), 0755u);
  EXPECT_EQ(ModeOf(top / "a" / "b" / "data"), 0700u);
  fs::remove_all(top);
}

}  // namespace
}  // namespace pa
