/*
 * Tests how a folder of font files becomes an ordered chain of files and faces, either from the
 * folder's contents or from a list file in it. Each test fills its own temporary folder, asks a
 * new source for the chain, and reads the captured log to see which problems were reported.
 */
#include "platform/bundled_font_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BundledFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pa-fonts-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that had the same process id, since a stray file
    // would change the chain.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Log::StartCapture();
  }
  void TearDown() override {
    Log::StopCapture();
    fs::remove_all(folder_);
  }

  // The default content is no real font, so the chain tests rest on names and the list, not on
  // font data.
  void Write(const std::string& name, const std::string& text = "font") {
    std::ofstream(folder_ / name) << text;
  }
  FontFile In(const std::string& name, int face = 0) const {
    return {(folder_ / name).string(), face};
  }
  // Builds a new source for each call, so the folder is read as it stands at that moment.
  std::vector<FontFile> Chain() { return BundledFontSource(folder_).Chain(); }

  fs::path folder_;
};

TEST_F(BundledFonts, WithoutAListEveryFontFileOfTheFolderInNameOrder) {
  Write("20-cjk.OTF");
  Write("10-latin.ttf");
  Write("30-symbols.ttc");
  Write("README");
  Write("notes.txt");
  // A folder with a font's extension must be skipped like the README and the text file; the
  // upper-case OTF above must be accepted.
  fs::create_directories(folder_ / "40-folder.ttf");
  EXPECT_THAT(Chain(), ElementsAre(In("10-latin.ttf"), In("20-cjk.OTF"), In("30-symbols.ttc")));
  // The file holds plain text instead of font data, so no face can cover the character.
  EXPECT_FALSE(BundledFontSource(folder_).Covering(U'大'));
}

// The list picks faces of collections and the order; a line it cannot use is reported by
// file and line and left out, and never reaches beyond the folder.
TEST_F(BundledFonts, TheListGivesFilesAndFacesAndReportsLinesItCannotUse) {
  Write("latin.ttf");
  Write("cjk.ttc");
  Write("unlisted.ttf");
  fs::create_directories(folder_ / "sub");
  Write("sub/inner.ttf");
  Write(BundledFontSource::kListName,
        "# chain\n"
        "latin.ttf\n"
        "\n"
        "cjk.ttc 3   # Traditional Chinese\n"
        "../latin.ttf\n"
        "sub/inner.ttf\n"
        "cjk.ttc three\n"
        "cjk.ttc 300\n"
        "cjk.ttc 1 2\n"
        "gone.ttf\n"
        "latin.ttf 0\n");
  // With a list, unlisted.ttf is left out and the list's order counts. A file named twice stays
  // twice, and an explicit face 0 equals the default.
  EXPECT_THAT(Chain(), ElementsAre(In("latin.ttf"), In("cjk.ttc", 3), In("latin.ttf")));
  const auto logged = Log::CapturedTexts();
  ASSERT_EQ(logged.size(), 6u);
  EXPECT_THAT(logged[0], HasSubstr("line 5: '../latin.ttf' is not a file name"));
  EXPECT_THAT(logged[1], HasSubstr("line 6: 'sub/inner.ttf' is not a file name"));
  EXPECT_THAT(logged[2], HasSubstr("line 7: the face needs a whole number"));
  EXPECT_THAT(logged[3], HasSubstr("line 8: the face needs a whole number"));
  EXPECT_THAT(logged[4], HasSubstr("line 9: expected a file and a face number"));
  EXPECT_THAT(logged[5], HasSubstr("line 10: no font file gone.ttf"));
}

TEST_F(BundledFonts, AMissingOrEmptyFolderGivesNoChainAndSaysSo) {
  EXPECT_TRUE(Chain().empty());
  EXPECT_THAT(Log::CapturedTexts(), ElementsAre(HasSubstr("no font files in")));
  // Dropped so that the second case is matched against its own message alone.
  Log::ClearCaptured();
  EXPECT_TRUE(BundledFontSource(folder_ / "absent").Chain().empty());
  EXPECT_THAT(Log::CapturedTexts(), ElementsAre(HasSubstr("no font folder")));
}

}  // namespace
}  // namespace pa
