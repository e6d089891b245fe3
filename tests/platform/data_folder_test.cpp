/*
 * Tests the choice of data folder from a table of environments, each given to the folder through a
 * lookup function, so the real process environment is neither read nor changed.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pa {
namespace {

struct Case {
  std::map<std::string, std::string> environment;
  std::filesystem::path folder;  // relative: below the current folder
};

TEST(DataFolder, DesktopFolderFollowsXdgThenHomeThenTheCurrentFolder) {
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/pocket-arcade"},
      {{{"HOME", "/home/p"}}, "/home/p/.local/share/pocket-arcade"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/pocket-arcade"},
      // A relative base would move the data with the folder the game starts in.
      {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/pocket-arcade"},
      {{{"HOME", ""}}, "pocket-arcade"},
      {{}, "pocket-arcade"},
  };
  for (const Case& c : cases) {
    // An unset variable gives null while an empty one gives "", and both must fall through to the
    // next choice. The returned pointers stay valid because the case outlives the folder.
    const XdgDataFolder folder([&](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    });
    // Relative expectations are resolved here because the path must come out absolute.
    const auto expected =
        c.folder.is_absolute() ? c.folder : std::filesystem::current_path() / c.folder;
    EXPECT_EQ(folder.Path(), expected) << c.folder;
  }
  EXPECT_EQ(FixedDataFolder("/save").Path(), "/save");
}

}  // namespace
}  // namespace pa
