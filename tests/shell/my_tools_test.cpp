/*
 * Checks the MyTools number storage and date formatting. The long tests go through a SettingsStore
 * that the fixture installs as the current service, so each value can be compared both as MyTools
 * returns it and as the store holds it. The date test switches the process time zone around each
 * group of checks, because the expected text depends on it.
 */
#include "shell/my_tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "platform/services.h"
#include "platform/settings_store.h"

namespace pa {
namespace {

class MyToolsTest : public ::testing::Test {
 protected:
  SettingsStore store_;
  // Declared after store_, so it is built after the store it points to and destroyed before it.
  ScopedServices services_{{nullptr, nullptr, &store_}};
};

TEST_F(MyToolsTest, LongValuesRoundTripAsDecimalText) {
  for (std::int64_t v :
       {std::int64_t{-5}, std::int64_t{0}, std::int64_t{1234567890123},
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
    MyTools::SetLong("big", v);
    EXPECT_EQ(store_.GetString("big"), std::to_string(v));
    EXPECT_EQ(MyTools::GetLong("big"), v);
  }
}

TEST_F(MyToolsTest, GetLongReadsZeroForAnythingButADecimalNumber) {
  EXPECT_EQ(MyTools::GetLong("missing"), 0);
  // The last text is one above the largest 64-bit value, so overflow reads as zero instead of
  // wrapping or clamping.
  for (const char* text : {"", "12a", " 5", "5 ", "+5", "0x10", "1.5", "9223372036854775808"}) {
    store_.SetString("k", text);
    EXPECT_EQ(MyTools::GetLong("k"), 0) << '"' << text << '"';
  }
  store_.SetInt("k", 42);  // an integer, not text
  EXPECT_EQ(MyTools::GetLong("k"), 0);
}

// Sets TZ for one scope and puts the previous value back in the destructor. Each change is
// followed by tzset so that the C library takes it up.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (old_.empty())
      ::unsetenv("TZ");
    else
      ::setenv("TZ", old_.c_str(), 1);
    ::tzset();
  }

 private:
  std::string old_;
};

TEST_F(MyToolsTest, ChangeTimeDataFormatsInTheLocalZone) {
  {
    TimeZone zone("UTC0");
    EXPECT_EQ(MyTools::ChangeTimeData(0, "yyyy"), "1970");
    EXPECT_EQ(MyTools::ChangeTimeData(1767225600 + 3723, "yyyy/MM/dd HH:mm:ss"),
              "2026/01/01 01:02:03");
    // 13 hours past midnight is 1 PM on the 12-hour clock; single letters give no leading zero,
    // and quoted text is copied as it stands.
    EXPECT_EQ(MyTools::ChangeTimeData(1767225600 + 13 * 3600, "yy-M-d h:m tt 'at' s"),
              "26-1-1 1:0 PM at 0");
  }
  {
    // POSIX zone strings count westward, so JST-9 is nine hours ahead of UTC and EST5 five hours
    // behind: time 0 is 09:00 on 1 January 1970 here, but 19:00 the day before in the west.
    TimeZone east("JST-9");
    EXPECT_EQ(MyTools::ChangeTimeData(0, "yyyy"), "1970");
  }
  {
    TimeZone west("EST5");
    EXPECT_EQ(MyTools::ChangeTimeData(0, "yyyy-MM-dd HH"), "1969-12-31 19");
  }
}

}  // namespace
}  // namespace pa
