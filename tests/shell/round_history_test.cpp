// A machine's last rounds in the settings store: at most ten kept, the oldest dropping out,
// and a stored list that is wrong set aside at start-up (logged, the file kept aside) with
// whatever of it still reads, never more than ten.
#include "shell/round_history.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/record_json.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A machine whose round is one number n.
std::optional<std::vector<std::string>> NumberLines(const Json& detail) {
  const auto n = IntField(detail, "n", 0, 99);
  if (!n) return std::nullopt;
  return std::vector<std::string>{"n " + std::to_string(*n)};
}
const RoundHistory kNumbers = {"History_Numbers", NumberLines};

RoundEntry Numbered(int n) { return {10, n, {{"n", n}}}; }

std::vector<int> KeptNumbers() {
  std::vector<int> numbers;
  for (const RoundEntry& entry : LoadRounds(kNumbers)) numbers.push_back(entry.detail["n"]);
  return numbers;
}

std::string StoredList(int from, int to) {
  Json list = Json::array();
  for (int n = from; n <= to; ++n) list.push_back(ToJson(Numbered(n)));
  return list.dump();
}

TEST(RoundHistory, KeepsTheLastTenTheEleventhDroppingTheOldest) {
  SettingsStore store;
  ScopedServices services({nullptr, nullptr, &store, nullptr});
  for (int n = 1; n <= 10; ++n) KeepRound(kNumbers, Numbered(n));
  EXPECT_THAT(KeptNumbers(), ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  KeepRound(kNumbers, Numbered(11));
  EXPECT_THAT(KeptNumbers(), ::testing::ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(LoadRounds(kNumbers).back(), Numbered(11));

  // A round its machine could not read back is refused, not stored to be set aside later.
  Log::StartCapture();
  KeepRound(kNumbers, {10, 0, {{"n", "seven"}}});
  Log::StopCapture();
  EXPECT_THAT(Log::CapturedTexts(), ::testing::Contains(::testing::HasSubstr("not kept")));
  EXPECT_EQ(KeptNumbers().back(), 11);
}

class StoredRounds : public ::testing::Test {
 protected:
  StoredRounds() {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~StoredRounds() override { fs::remove_all(folder_); }

  std::size_t AsideFiles() const {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      count += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    }
    return count;
  }

  const fs::path folder_ =
      fs::temp_directory_path() / ("pa-rounds-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(StoredRounds, AWrongListIsSetAsideAndWhatReadsStays) {
  const std::string good = StoredList(1, 3);
  Json one_bad = Json::parse(good);
  one_bad.insert(one_bad.begin() + 1, Json{{"stake", 10}, {"win", 0}, {"detail", {{"x", 1}}}});
  Json negative = Json::parse(good);
  negative[0]["stake"] = -10;
  const struct {
    const char* what;
    std::string stored;
    std::vector<int> kept;
  } kCases[] = {
      {"no JSON", "[{\"stake\":", {}},
      {"no list", "{\"stake\": 10}", {}},
      {"too long", "[" + std::string(kMaxStoredHistoryBytes, ' ') + "]", {}},
      {"twelve rounds", StoredList(1, 12), {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"a round of another machine", one_bad.dump(), {1, 2, 3}},
      {"a negative stake", negative.dump(), {2, 3}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path file = folder_ / "settings.json";
    std::ofstream(file) << Json{{"DuVi01_Credit", 500}, {kNumbers.key, c.stored}}.dump();
    {
      SettingsStore store(file);
      store.Load();
      ScopedServices services({nullptr, nullptr, &store, nullptr});
      Log::StartCapture();
      CheckStoredRounds(kNumbers);
      Log::StopCapture();
      EXPECT_THAT(Log::CapturedTexts(),
                  ::testing::Contains(::testing::HasSubstr(std::string(kNumbers.key) + ": ")));
      EXPECT_EQ(KeptNumbers(), c.kept);
    }
    EXPECT_EQ(AsideFiles(), 1u);
    SettingsStore again(file);  // what was kept was saved; the rest of the file stays
    again.Load();
    ScopedServices services({nullptr, nullptr, &again, nullptr});
    EXPECT_EQ(KeptNumbers(), c.kept);
    EXPECT_EQ(again.GetInt("DuVi01_Credit"), 500);
  }

  // A sound list is left as it is.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  SettingsStore store(folder_ / "settings.json");
  store.SetString(kNumbers.key, good);
  ScopedServices services({nullptr, nullptr, &store, nullptr});
  Log::StartCapture();
  CheckStoredRounds(kNumbers);
  Log::StopCapture();
  EXPECT_TRUE(Log::CapturedTexts().empty());
  EXPECT_EQ(store.GetString(kNumbers.key), good);
  EXPECT_EQ(AsideFiles(), 0u);
}

}  // namespace
}  // namespace pa
