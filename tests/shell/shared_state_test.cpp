/*
 * Checks the small pieces of state that the machines share: the logged change of a flow, the delay
 * timer, credit arithmetic and the global game data. Log capture, the clock service and the game
 * data are process-wide, so each test sets up what it needs for its own duration. Time moves only
 * when a test advances the manual clock, which makes exact limits testable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "shell/credits.h"
#include "shell/delay_timer.h"
#include "shell/gs_data.h"
#include "shell/play_flow.h"

namespace pa {

enum class LoggedFlow : std::uint8_t { kInit, kPlay, kRunLight };

// A specialization can't be declared inside the unnamed namespace below, so it and its enum stand
// in pa itself, ahead of the first use.
template <>
struct FlowNames<LoggedFlow> {
  static constexpr FlowName<LoggedFlow> kRows[] = {
      {LoggedFlow::kInit, "PA_Init"},
      {LoggedFlow::kPlay, "PA_Play"},
      {LoggedFlow::kRunLight, "PA_RunLight"},
  };
};

namespace {

TEST(PlayFlow, SetterLogsOldArrowNewByNameAndStores) {
  LoggedFlow flow = LoggedFlow::kPlay;
  Log::StartCapture();
  ChangePlayFlowLogged(flow, LoggedFlow::kRunLight);
  ChangePlayFlowLogged(flow, LoggedFlow::kInit, "Cmp:");
  const auto lines = Log::CapturedTexts();
  Log::StopCapture();
  EXPECT_EQ(flow, LoggedFlow::kInit);
  // The second line starts from PA_RunLight, which shows that the first call stored its value.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"PA_Play-->PA_RunLight", "Cmp:PA_RunLight-->PA_Init"}));
}

TEST(DelayTimer, TrueOnlyOnceTheClockIsStrictlyPastTheDuration) {
  ManualClock clock;
  ScopedServices services({&clock, nullptr, nullptr});
  // Starts the timer at 2.5, so one that measured from zero would already have passed. The limit,
  // 3.5, is exact in binary, so rounding can't blur the equality.
  clock.Advance(2.5);
  DelayTimer timer;
  timer.Restart();
  EXPECT_FALSE(timer.Passed(1.0f));
  clock.Advance(1.0);
  EXPECT_FALSE(timer.Passed(1.0f));  // exactly start + 1.0
  clock.Advance(1.0 / 60);
  EXPECT_TRUE(timer.Passed(1.0f));
}

TEST(Credits, SumsAndProductsSaturateAtThe32BitBounds) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(AddCredits(1000, -100), 900);
  EXPECT_EQ(AddCredits(kMax - 5, 100), kMax);
  EXPECT_EQ(AddCredits(kMin + 5, -100), kMin);
  // Here even a 64-bit sum would overflow, so clamping after a plain addition isn't enough.
  EXPECT_EQ(AddCredits(kMax, std::numeric_limits<std::int64_t>::max()), kMax);
  EXPECT_EQ(AddCredits(kMin, std::numeric_limits<std::int64_t>::min()), kMin);
  EXPECT_EQ(MultiplyCredits(99, 500), 49500);
  EXPECT_EQ(MultiplyCredits(100000, 100000), kMax);
  EXPECT_EQ(MultiplyCredits(-100000, 100000), kMin);
}

TEST(GsData, ANewGameStartsFromTheStartValues) {
  {
    // This scope must end before the next begins; each value written differs from its start value,
    // so a leftover would show.
    const ScopedRecords played;
    GsData::Get().MyCoins = 5;
    GsData::Get().LanguageMode = 1;
    GsData::Get().IsNeedOutShowAD = false;
  }
  const ScopedRecords fresh;
  EXPECT_EQ(GsData::Get().MyCoins, 1000);
  EXPECT_EQ(GsData::Get().LanguageMode, 0);
  EXPECT_TRUE(GsData::Get().IsNeedOutShowAD);
}

}  // namespace
}  // namespace pa
