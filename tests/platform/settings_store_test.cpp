#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

class SettingsStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pa-store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "settings.json";
  }
  void TearDown() override { fs::remove_all(folder_); }

  void WriteRaw(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

  fs::path folder_;
  fs::path file_;
};

TEST_F(SettingsStoreFile, SavedValuesComeBackWithTheirTypes) {
  SettingsStore store(file_);
  store.SetInt("DuVi01_Credit", 1000);
  store.SetString("My5PK_Type", "0,0,0,0,0,0,0,0,0,0");
  store.SetInt("negative", -7);
  ASSERT_TRUE(store.Save());

  SettingsStore again(file_);
  again.Load();
  EXPECT_EQ(again.GetInt("DuVi01_Credit"), 1000);
  EXPECT_EQ(again.GetInt("negative"), -7);
  EXPECT_EQ(again.GetString("My5PK_Type"), "0,0,0,0,0,0,0,0,0,0");
  EXPECT_TRUE(again.HasKey("DuVi01_Credit"));
  EXPECT_FALSE(again.HasKey("missing"));
  EXPECT_EQ(again.GetInt("missing"), 0);
  EXPECT_EQ(again.GetString("missing"), "");
}

TEST_F(SettingsStoreFile, FileIsReadableByItsOwnerOnly) {
  SettingsStore store(file_);
  store.SetInt("k", 1);
  ASSERT_TRUE(store.Save());
  struct stat info {};
  ASSERT_EQ(::stat(file_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SettingsStoreFile, ValueOfTheWrongTypeReadsAsMissing) {
  WriteRaw(R"({"a": "12", "b": 12, "c": 3000000000, "d": 1.5, "e": [1], "f": null})");
  SettingsStore store(file_);
  store.Load();
  EXPECT_EQ(store.GetInt("a", -1), -1);
  EXPECT_EQ(store.GetString("b", "x"), "x");
  EXPECT_EQ(store.GetInt("c", -1), -1);  // beyond 32 bits
  EXPECT_EQ(store.GetInt("d", -1), -1);
  EXPECT_EQ(store.GetInt("e", -1), -1);
  EXPECT_EQ(store.GetString("f", "x"), "x");
  EXPECT_EQ(store.GetInt("b"), 12);
}

TEST_F(SettingsStoreFile, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Within one second, so the later files must not take the earlier ones' names.
  const std::vector<std::string> bad_files = {"{\"DuVi01_Credit\": 5", "[1, 2]", "\x01\x02garbage"};
  for (const std::string& bad : bad_files) {
    SCOPED_TRACE(bad);
    WriteRaw(bad);
    Log::StartCapture();
    SettingsStore store(file_);
    store.Load();
    const auto lines = Log::Captured();
    Log::StopCapture();

    EXPECT_FALSE(store.HasKey("DuVi01_Credit"));
    EXPECT_FALSE(fs::exists(file_));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
  }
  std::multiset<std::string> kept;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    ASSERT_EQ(entry.path().filename().string().rfind("settings.json.corrupt-", 0), 0u);
    std::ifstream in(entry.path(), std::ios::binary);
    kept.insert(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  EXPECT_EQ(kept, std::multiset<std::string>(bad_files.begin(), bad_files.end()));
}

TEST_F(SettingsStoreFile, MissingFileIsAnEmptyStoreAndSaveCreatesTheFolder) {
  SettingsStore store(folder_ / "deeper" / "settings.json");
  store.Load();
  EXPECT_TRUE(store.Values().empty());
  store.SetInt("k", 3);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(fs::exists(folder_ / "deeper" / "settings.json"));
}

TEST_F(SettingsStoreFile, SaveThatCannotWriteReportsFailureAndKeepsValues) {
  const fs::path blocked = folder_ / "not-a-folder";
  std::ofstream(blocked) << "x";
  SettingsStore store(blocked / "settings.json");
  store.SetInt("k", 9);
  Log::StartCapture();
  EXPECT_FALSE(store.Save());
  const auto lines = Log::Captured();
  Log::StopCapture();
  EXPECT_FALSE(lines.empty());
  EXPECT_EQ(store.GetInt("k"), 9);
}

// A process killed at a random moment while it saves over and over must leave a file that
// holds either the old or the new content, never a mix or nothing.
TEST_F(SettingsStoreFile, KilledDuringSaveLeavesOldOrNewContent) {
  const std::string old_text(20000, 'o');
  const std::string new_text(20000, 'n');
  {
    SettingsStore store(file_);
    store.SetString("v", old_text);
    ASSERT_TRUE(store.Save());
  }
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore store(file_);
      for (int i = 0;; ++i) {
        store.SetString("v", i % 2 ? old_text : new_text);
        store.Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 2));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    SettingsStore store(file_);
    Log::StartCapture();
    store.Load();
    const auto lines = Log::Captured();
    Log::StopCapture();
    ASSERT_TRUE(lines.empty()) << "round " << round << ": " << lines[0].text;
    const std::string v = store.GetString("v");
    ASSERT_TRUE(v == old_text || v == new_text) << "round " << round;
  }
}

}  // namespace
}  // namespace pa
