/*
 * Checks that FileChangeWatch reports a file's creation, replacement and removal, each exactly
 * once. Changed both answers and moves the baseline, so the order of the calls matters.
 */
#include "web/file_change_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pa::web {
namespace {

namespace fs = std::filesystem;

class FileChangeWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pa-watch-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, as the folder name is the same each
    // time.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // next check.
  void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  fs::path folder_;
};

// An atomic save keeps the size and may land within the clock's resolution: the new inode
// still tells it apart.
TEST_F(FileChangeWatchTest, SeesEveryReplacementEvenOfTheSameSize) {
  const fs::path file = folder_ / "settings.json";
  // Created before the file exists, so absence is the first baseline.
  FileChangeWatch watch(file.string());
  EXPECT_FALSE(watch.Changed());
  Write(file, "{\"a\":1}");
  EXPECT_TRUE(watch.Changed());
  EXPECT_FALSE(watch.Changed());
  // One-digit values keep each save at seven bytes.
  for (int i = 2; i < 5; ++i) {
    const fs::path beside = folder_ / "settings.json.tmp";
    Write(beside, "{\"a\":" + std::to_string(i) + "}");
    fs::rename(beside, file);
    EXPECT_TRUE(watch.Changed()) << "save " << i;
  }
  EXPECT_FALSE(watch.Changed());
  fs::remove(file);
  EXPECT_TRUE(watch.Changed());
}

}  // namespace
}  // namespace pa::web
