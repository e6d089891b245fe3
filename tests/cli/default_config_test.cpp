/*
 * Checks which settings file a program picks for itself, given only the path it runs from. The
 * first test builds small folder trees under a temporary root and asks for the file belonging to a
 * program at usr/games/pocket-arcade. The other two use the real build: the built game must find
 * the file in the source tree, and the running program must be recognised as the test binary.
 */
#include "cli/default_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pa::cli {
namespace {

namespace fs = std::filesystem;

class DefaultConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes running side by side out of each other's
    // tree.
    root_ = fs::temp_directory_path() / ("pa-default-config-" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path MakeFile(const fs::path& relative) {
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the file is on disk before its
    // path is returned.
    std::ofstream(file) << "{}";
    return file;
  }

  fs::path root_;
};

TEST_F(DefaultConfig, IsFoundInTheInstalledFolderElseBesideTheProgram) {
  struct Layout {
    const char* name;
    std::vector<const char*> files;
    const char* found;  // null: none
  };
  // The paths are relative to the root, and the program sits in usr/games, so the installed file
  // is one level up and across in usr/share. In the last layout the x below it turns
  // pocket-arcade.json into a folder, which must not count as found.
  const Layout layouts[] = {
      {"installed",
       {"usr/share/pocket-arcade/pocket-arcade.json"},
       "usr/share/pocket-arcade/pocket-arcade.json"},
      {"build tree",
       {"usr/games/config/pocket-arcade.json"},
       "usr/games/config/pocket-arcade.json"},
      {"both: the installed one",
       {"usr/games/config/pocket-arcade.json", "usr/share/pocket-arcade/pocket-arcade.json"},
       "usr/share/pocket-arcade/pocket-arcade.json"},
      {"neither", {"usr/share/other/pocket-arcade.json"}, nullptr},
      {"a folder of that name", {"usr/share/pocket-arcade/pocket-arcade.json/x"}, nullptr},
  };
  for (const Layout& layout : layouts) {
    // Each layout starts from an empty tree, or a file left by the one before could be found
    // instead.
    fs::remove_all(root_);
    for (const char* file : layout.files) MakeFile(file);
    const auto found = FindDefaultConfig(MakeFile("usr/games/pocket-arcade"));
    if (layout.found == nullptr) {
      // The text after << is evaluated only when the check fails, that is when found holds a path,
      // so the dereference never meets an empty optional.
      EXPECT_FALSE(found) << layout.name << ": " << found->string();
    } else {
      EXPECT_EQ(found, root_ / layout.found) << layout.name;
    }
  }
}

TEST_F(DefaultConfig, ABuildTreeReadsTheRepositorysFile) {
  const auto found = FindDefaultConfig(PA_BINARY);
  ASSERT_TRUE(found);
  // Compares the files themselves, so two different spellings of the same path still match.
  EXPECT_TRUE(fs::equivalent(*found, fs::path(PA_SOURCE_DIR) / "config" / "pocket-arcade.json"));
}

TEST_F(DefaultConfig, TheRunningProgramIsThisTest) {
  EXPECT_EQ(RunningProgram().filename(), "pa_tests");
}

}  // namespace
}  // namespace pa::cli
