// The log's quick check whether anything hears a level, which hot rule code relies on to skip
// building lines, must agree with where lines really go.
#include "platform/log.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

TEST(Log, ListeningFollowsThePrintLevelAndTheCapture) {
  struct Case {
    LogLevel print;
    bool capturing;
    bool info_heard;
    bool error_heard;
  };
  const Case cases[] = {
      {LogLevel::Off, false, false, false}, {LogLevel::Error, false, false, true},
      {LogLevel::Info, false, true, true},  {LogLevel::Off, true, true, true},
      {LogLevel::Error, true, true, true},
  };
  for (const Case& c : cases) {
    Log::SetPrintLevel(c.print);
    if (c.capturing) {
      Log::StartCapture();
    } else {
      Log::StopCapture();
    }
    EXPECT_EQ(Log::Listening(LogLevel::Info), c.info_heard) << static_cast<int>(c.print);
    EXPECT_EQ(Log::Listening(LogLevel::Error), c.error_heard) << static_cast<int>(c.print);
  }
  Log::SetPrintLevel(LogLevel::Off);
  Log::StopCapture();
}

}  // namespace
}  // namespace pa
