/*
 * Runs SettingsStore against real files in a temporary folder. Values set in memory reach the disk
 * through Save, or through Flush when saves are deferred, and a second store on the same path
 * loads them back, so that what is checked came from the file. Damaged or odd files are planted
 * before Load, and the tests then look at the values, the captured log and the folder's contents.
 * Log capture is shared by the process, so it starts before the call of interest and is read
 * before it stops. Cases that could hang, need other user rights or must be killed run in a forked
 * child.
 */
#include "platform/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

// Process id and test name together give each test its own folder, so tests running side by side
// do not meet. Clearing it first removes what an earlier process with the same id may have left,
// which matters to the tests that count the files in it.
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

  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before the next line loads it.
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

// JSON holds only UTF-8: a key or string with other bytes is saved with U+FFFD in their
// place, and the save still happens and keeps every other value.
TEST_F(SettingsStoreFile, BytesThatAreNotUtf8AreSavedAsReplacementCharacters) {
  SettingsStore store(file_);
  store.SetInt("DuVi01_Credit", 1000);
  // 0xFF can never occur in UTF-8 and 0xC3 opens a two-byte character that does not follow, so
  // each becomes one U+FFFD of its own.
  store.SetString("name", "a\xFF\xC3");
  store.SetInt("\xFEkey", 3);
  ASSERT_TRUE(store.Save());

  SettingsStore again(file_);
  again.Load();
  EXPECT_EQ(again.GetInt("DuVi01_Credit"), 1000);
  EXPECT_EQ(again.GetString("name"), "a\uFFFD\uFFFD");
  EXPECT_EQ(again.GetInt("\uFFFDkey"), 3);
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
  // Load is told no expected types here, so the type is judged by the getter: "b" gives the
  // fallback as a string and 12 as an integer.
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
  // Folder order is unspecified, so the contents are compared as a multiset. Had two kept files
  // shared a name, one text would be missing from it.
  std::multiset<std::string> kept;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    ASSERT_EQ(entry.path().filename().string().rfind("settings.json.corrupt-", 0), 0u);
    std::ifstream in(entry.path(), std::ios::binary);
    kept.insert(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  EXPECT_EQ(kept, std::multiset<std::string>(bad_files.begin(), bad_files.end()));
}

// Skips other names, so it can be used while the settings file itself is still in the folder.
std::vector<fs::path> KeptAside(const fs::path& folder) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) {
      kept.push_back(entry.path());
    }
  }
  return kept;
}

// A file that is missing or cannot be opened gives an empty string, just as an empty file does.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A FIFO would block the open for good, a link to /dev/zero never ends, a huge file would be
// rewritten on every save and a deep one cannot be written back: each is set aside unread.
TEST_F(SettingsStoreFile, HostileFilesAreKeptAsideWithoutBeingRead) {
  const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // 2 << 20 is 2097152 letters, about twice the bound.
  const std::string huge = "{\"pad\": \"" + std::string(2 << 20, 'x') + "\"}";
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"fifo", [&] { ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0); }},
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file_); }},
      {"folder", [&] { fs::create_directory(file_); }},
      {"larger than 1 MB", [&] { WriteRaw(huge); }},
      {"nested 100000 deep", [&] { WriteRaw(deep); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    // Each case starts with an empty folder, so the one kept file counted below belongs to this
    // case.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    make();
    // In a child, so that a hang is a failure and not a stuck test run.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The alarm ends a hung child by a signal, which the parent sees as no normal exit. _exit
    // leaves without running the parent's test clean-up a second time. Code 0 means that only "k"
    // is stored, one error was logged and the save worked.
    if (child == 0) {
      ::alarm(20);
      Log::StartCapture();
      SettingsStore store(file_);
      store.Load();
      const auto lines = Log::Captured();
      const bool logged = lines.size() == 1 && lines[0].level == LogLevel::Error;
      store.SetInt("k", 1);
      const bool saved = store.Save();
      ::_exit(store.Values().size() == 1 && logged && saved ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the load did not finish";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto kept = KeptAside(folder_);
    ASSERT_EQ(kept.size(), 1u);
    // symlink_status looks at the link and not at its target: the link itself must have been moved
    // aside, not a copy of what it leads to.
    EXPECT_EQ(fs::symlink_status(kept[0]).type() == fs::file_type::symlink,
              std::string(name) == "link to /dev/zero");
    // The bad entry is out of the way, so the save made a regular file holding only the new value.
    EXPECT_EQ(ReadAll(file_), "{\n  \"k\": 1\n}\n");
  }
}

TEST_F(SettingsStoreFile, AFileWithinTheBoundsIsRead) {
  // 21 levels deep and about half a megabyte, so both bounds are approached from the permitted
  // side.
  WriteRaw("{\"a\": " + std::string(20, '[') + std::string(20, ']') + ", \"pad\": \"" +
           std::string(500000, 'x') + "\"}");
  SettingsStore store(file_);
  store.Load();
  EXPECT_TRUE(KeptAside(folder_).empty());
  EXPECT_EQ(store.GetString("pad").size(), 500000u);
}

// A huge wrong value is named in one short line, not copied into the log.
TEST_F(SettingsStoreFile, AHugeWrongValueIsLoggedOnceAndCut) {
  WriteRaw(R"({"DuVi01_Credit": ")" + std::string(1000000, '9') + "\"}");
  Log::StartCapture();
  SettingsStore store(file_);
  // Naming the expected type makes Load itself report the mismatch, before a getter is called.
  store.Load({{"DuVi01_Credit", SettingType::Int}});
  const auto lines = Log::Captured();
  Log::StopCapture();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0].text, ::testing::HasSubstr("DuVi01_Credit holds \"999"));
  EXPECT_LT(lines[0].text.size(), 400u);
}

// A value of the wrong type under a known key: the file as found is copied aside before
// anything can overwrite it, the key is named in the log, and it starts afresh.
TEST_F(SettingsStoreFile, AKnownKeyOfTheWrongTypeKeepsTheFileAsFound) {
  // Only keys listed here are checked on loading, each against its own type.
  const SettingTypes types = {{"DuVi01_Credit", SettingType::Int},
                              {"My5PK_Type", SettingType::String}};
  // 2147483648 is one more than a 32-bit integer holds. The last text has a good credit beside a
  // bad My5PK_Type, to show that only the bad key is dropped.
  const char* const cases[] = {
      R"({"DuVi01_Credit": "5000"})",     R"({"DuVi01_Credit": 5000.5})",
      R"({"DuVi01_Credit": 2147483648})", R"({"DuVi01_Credit": null})",
      R"({"DuVi01_Credit": {"a": 1}})",   R"({"My5PK_Type": 7, "DuVi01_Credit": 5})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    WriteRaw(text);
    Log::StartCapture();
    SettingsStore store(file_);
    store.Load(types);
    const auto lines = Log::Captured();
    Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_THAT(lines[0].text, ::testing::AnyOf(::testing::HasSubstr("DuVi01_Credit"),
                                                ::testing::HasSubstr("My5PK_Type")));
    const auto kept = KeptAside(folder_);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadAll(kept[0]), text);
    EXPECT_EQ(ReadAll(file_), text);  // nothing written yet
    // The closing brace right after the 5 makes this match the last text only; "5000" and 5000.5
    // do not fit.
    const bool credit_ok = std::string(text).find("\"DuVi01_Credit\": 5}") != std::string::npos;
    EXPECT_EQ(store.HasKey("DuVi01_Credit"), credit_ok);
    EXPECT_FALSE(store.HasKey("My5PK_Type"));

    store.SetInt("DuVi01_Credit", 1000);
    ASSERT_TRUE(store.Save());
    SettingsStore again(file_);
    // The save wrote values of the right types only, so loading again finds no fault and the count
    // of kept files stays at one.
    again.Load(types);
    EXPECT_EQ(KeptAside(folder_).size(), 1u);
  }
}

// A file that exists but cannot be read is not corrupt: it stays where it is, untouched,
// and no save replaces it.
TEST_F(SettingsStoreFile, AFileThatCannotBeReadIsLeftAloneAndNotSavedOver) {
  WriteRaw(R"({"DuVi01_Credit": 17058})");
  ASSERT_EQ(::chmod(file_.c_str(), 0), 0);
  // The folder is open to everyone, so a refused save comes from the unreadable file and not from
  // a folder the child cannot write to.
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // Giving up root cannot be taken back, so it happens in a child. The group goes first, since
  // after setuid the process may no longer change it. Code 9 tells a failed switch from a failed
  // check, which gives 3.
  if (child == 0) {
    // Root reads every file: become nobody, to whom the file is closed.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(9);
    Log::StartCapture();
    SettingsStore store(file_);
    store.Load();
    const auto lines = Log::Captured();
    const bool logged = lines.size() == 1 && lines[0].level == LogLevel::Error &&
                        lines[0].text.find("cannot be read") != std::string::npos;
    store.SetInt("DuVi01_Credit", 1000);
    const bool refused = !store.Save() && !store.CanSave();
    ::_exit(logged && refused ? 0 : 3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::chmod(file_.c_str(), 0600);
  // The mode is restored before this, because a closed file would read as empty for an ordinary
  // user.
  EXPECT_EQ(ReadAll(file_), R"({"DuVi01_Credit": 17058})");
  EXPECT_TRUE(KeptAside(folder_).empty());
}

// The temporary file is new for each save: a link planted beside the file is not followed
// and a folder in the way blocks nothing.
TEST_F(SettingsStoreFile, SavesIgnoreWhatIsPlantedUnderATemporaryName) {
  const fs::path target = folder_ / "target";
  std::ofstream(target) << "precious";
  // Were this name opened for writing, the save would go through the link and overwrite the
  // target.
  fs::create_symlink(target, folder_ / "settings.json.tmp");
  fs::create_directory(folder_ / "settings.json.tmp-blocked");
  SettingsStore store(file_);
  store.SetInt("k", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadAll(target), "precious");
  EXPECT_EQ(ReadAll(file_), "{\n  \"k\": 2\n}\n");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename());
  // The full list also shows that the save left no temporary file of its own behind.
  EXPECT_EQ(names, (std::set<std::string>{"settings.json", "settings.json.tmp",
                                          "settings.json.tmp-blocked", "target"}));
}

TEST_F(SettingsStoreFile, LoadRemovesOnlyTheTemporaryFilesOfCutOffSaves) {
  WriteRaw(R"({"k": 1})");
  const fs::path target = folder_ / "target";
  std::ofstream(target) << "precious";
  // Both names end in six characters after "tmp-" and are regular files, and these two go. The
  // link and the folder below have six as well but are of another kind, "longer-name" has the
  // wrong length, and the other.json file belongs to another store.
  for (const char* name : {"settings.json.tmp-a1B2c3", "settings.json.tmp-Zz9Yy8"}) {
    std::ofstream(folder_ / name) << "{\"k\": ";
  }
  fs::create_symlink(target, folder_ / "settings.json.tmp-link00");
  fs::create_directory(folder_ / "settings.json.tmp-dir000");
  std::ofstream(folder_ / "settings.json.tmp-longer-name") << "x";
  std::ofstream(folder_ / "other.json.tmp-a1B2c3") << "x";
  SettingsStore store(file_);
  store.Load();
  EXPECT_EQ(store.GetInt("k"), 1);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{
                       "settings.json", "settings.json.tmp-link00", "settings.json.tmp-dir000",
                       "settings.json.tmp-longer-name", "other.json.tmp-a1B2c3", "target"}));
  EXPECT_EQ(ReadAll(target), "precious");
}

TEST_F(SettingsStoreFile, DeferredSavesBecomeOneWriteAndNoneIsLostAtTheEnd) {
  {
    SettingsStore store(file_);
    store.DeferSaves(true);
    store.SetInt("k", 1);
    // While saves are deferred this only notes that a write is due; Flush does it, so the two
    // saves become one write holding k = 2.
    store.Save();
    store.SetInt("k", 2);
    store.Save();
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.Counts().writes, 1u);
    // With nothing due, Flush succeeds without writing, and the count stays at 1.
    EXPECT_TRUE(store.Flush());
    store.Save();  // nothing changed: nothing to write
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.Counts().writes, 1u);
    store.SetInt("k", 3);
    // No Flush follows: the store's destructor, at the closing brace, has to write the 3.
    store.Save();  // the game ends before the frame does
  }
  EXPECT_EQ(ReadAll(file_), "{\n  \"k\": 3\n}\n");
}

TEST_F(SettingsStoreFile, TheDataFolderIsCreatedForItsOwnerOnly) {
  // The fixture has already made folder_, so the mode is checked on a folder below it that Save
  // must create.
  const fs::path folder = folder_ / "new";
  SettingsStore store(folder / "settings.json");
  store.SetInt("k", 1);
  ASSERT_TRUE(store.Save());
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(SettingsStoreFile, MissingFileIsAnEmptyStoreAndSaveCreatesTheFolder) {
  SettingsStore store(folder_ / "deeper" / "settings.json");
  // A missing file is the normal first start: the store is empty and can still be saved.
  store.Load();
  EXPECT_TRUE(store.Values().empty());
  store.SetInt("k", 3);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(fs::exists(folder_ / "deeper" / "settings.json"));
}

TEST_F(SettingsStoreFile, SaveThatCannotWriteReportsFailureAndKeepsValues) {
  // A regular file stands where the folder should be, so creating it fails for root too, which
  // file modes would not ensure.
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
  // Each text repeats one letter at the same length, so a mixed or shortened value equals neither.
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
      // Runs until it is killed. Even turns write the new text and odd turns the old one, so a
      // kill can fall in either direction of the change.
      for (int i = 0;; ++i) {
        store.SetString("v", i % 2 ? old_text : new_text);
        store.Save();
      }
    }
    // The wait grows from 3 ms in the first round to 25 ms in the last, so the kill falls at
    // different points of the saving. Waiting for the child afterwards makes sure it no longer
    // writes when the file is loaded.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 2));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    SettingsStore store(file_);
    Log::StartCapture();
    store.Load();
    const auto lines = Log::Captured();
    Log::StopCapture();
    // Only the temporary file of the save that was cut off may be spoken of (and removed).
    for (const auto& line : lines) {
      ASSERT_EQ(line.level, LogLevel::Info) << "round " << round << ": " << line.text;
    }
    // After Load only settings.json may be left, so a temporary file from the killed save must be
    // gone.
    ASSERT_LE(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1)
        << "round " << round;
    const std::string v = store.GetString("v");
    ASSERT_TRUE(v == old_text || v == new_text) << "round " << round;
  }
}

}  // namespace
}  // namespace pa
