/*
 * Tests that a folder lock has one holder at a time, even between objects of one process, and that
 * a move hands it on.
 */
#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace pa {
namespace {

namespace fs = std::filesystem;

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo) {
  // The parent does not exist yet, so Take must create both levels, the last open to its owner
  // only.
  const fs::path folder =
      fs::temp_directory_path() / ("pa-lock-" + std::to_string(::getpid())) / "data";
  fs::remove_all(folder.parent_path());
  std::string why;
  FolderLock first;
  ASSERT_EQ(first.Take(folder, why), FolderLock::Outcome::Taken) << why;
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  FolderLock second;
  EXPECT_EQ(second.Take(folder, why), FolderLock::Outcome::HeldByAnother);
  EXPECT_FALSE(second.Held());
  FolderLock moved = std::move(first);
  // Still refused: the lock went to moved and was not dropped on the way.
  EXPECT_EQ(second.Take(folder, why), FolderLock::Outcome::HeldByAnother);
  moved.Release();
  EXPECT_EQ(second.Take(folder, why), FolderLock::Outcome::Taken);

  const fs::path blocked = folder.parent_path() / "file";
  // A plain file in the folder's place is a failure with a reason, not a lock held by another.
  std::ofstream(blocked) << "x";
  FolderLock third;
  EXPECT_EQ(third.Take(blocked, why), FolderLock::Outcome::Failed);
  EXPECT_FALSE(why.empty());
  fs::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace pa
