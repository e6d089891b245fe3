/*
 * Runs the command line inside the test process, with string streams for its input and output, and
 * checks the exit code, the messages and the files left behind. The codes seen here are 0 for
 * success, 1 when no window can be opened and 2 for wrong options.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "cli/command_line.h"

namespace pa {
namespace {

class WindowCommandTest : public ::testing::Test {
 protected:
  // The folder is made here because a test writes its script into it before the command runs.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("pa-shot-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Both streams are emptied first, so a check sees only the latest run's text.
  int Run(std::vector<std::string> args) {
    std::istringstream in;
    out_.str("");
    err_.str("");
    return cli::RunCommandLine(args, in, out_, err_);
  }

  std::filesystem::path folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// An environment variable set for the length of a test, then put back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, since setenv may invalidate the pointer getenv gave. A null value
    // means the variable is unset for the test.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An empty optional means the variable did not exist, which differs from an empty value.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(WindowCommandTest, WithoutADisplayItSaysSoAndPointsAtTheScriptCommand) {
  const ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  const ScopedEnv display("DISPLAY", nullptr);
  const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  EXPECT_EQ(Run({"--data-dir", folder_.string()}), 1);
  EXPECT_NE(err_.str().find("no window can be opened"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("pocket-arcade script"), std::string::npos);
  // A failed start leaves no settings behind.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.json"));
}

TEST_F(WindowCommandTest, ScreenshotWritesAPngOfTheScreenAfterAScript) {
  const auto script = folder_ / "steps.script";
  // The temporary stream closes at the end of this statement, so the script is on disk before Run
  // reads it.
  std::ofstream(script) << "frames 3\n";
  const auto picture = folder_ / "shot.png";
  ASSERT_EQ(Run({"--screenshot", picture.string(), "--after", "0.5", script.string(), "--data-dir",
                 folder_.string(), "--lang", "zh-TW"}),
            0)
      << err_.str();
  std::ifstream png(picture, std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  // A PNG starts with one non-text byte and then these three letters. The zeroed buffer makes a
  // missing file fail the comparison.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(WindowCommandTest, ScreenshotOptionsAreChecked) {
  const auto picture = (folder_ / "shot.png").string();
  // In turn: no time, a time that is no number, a negative one, two scripts, and an option without
  // its value.
  EXPECT_EQ(Run({"--screenshot", picture}), 2);
  EXPECT_EQ(Run({"--screenshot", picture, "--after", "soon"}), 2);
  EXPECT_EQ(Run({"--screenshot", picture, "--after", "-1"}), 2);
  EXPECT_EQ(Run({"--screenshot", picture, "--after", "1", "a", "b"}), 2);
  EXPECT_EQ(Run({"--after"}), 2);
  EXPECT_FALSE(std::filesystem::exists(picture));
}

}  // namespace
}  // namespace pa
