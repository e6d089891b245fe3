// The poker coach's score in the settings store: per visit and overall, per 100 hands.
#include "shell/coach_statistics.h"

#include <gtest/gtest.h>

#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

TEST(CoachStatistics, CountsEachVisitAndOverallPerHundredHands) {
  SettingsStore store;
  // ScopedServices makes this store the one the free functions below reach, as they take no store
  // themselves. The store is declared first so that it outlives the scope pointing at it.
  ScopedServices services({nullptr, nullptr, &store, nullptr});
  EXPECT_EQ(LoadCoachStatistics().overall.GivenUpPer100Text(), "-");
  RecordCoachDecision(0, 1);
  RecordCoachDecision(0.25, 3);  // three hands give up 0.75
  CoachStatistics score = LoadCoachStatistics();
  EXPECT_EQ(score.visit.decisions, 2);
  EXPECT_EQ(score.visit.not_best, 1);
  EXPECT_EQ(score.visit.hands, 4);
  // 0.75 given up over 1 + 3 = 4 hands is 0.1875 a hand, so 18.75 per 100.
  EXPECT_EQ(score.visit.GivenUpPer100Text(), "18.75");

  StartCoachVisit();
  RecordCoachDecision(0.00004, 1);  // under the unit, still a hold not the best
  score = LoadCoachStatistics();
  EXPECT_EQ(score.visit.decisions, 1);
  EXPECT_EQ(score.visit.not_best, 1);
  EXPECT_EQ(score.visit.GivenUpPer100Text(), "0.00");
  EXPECT_EQ(score.overall.decisions, 3);
  EXPECT_EQ(score.overall.hands, 5);
  // The visit began again at zero, but overall kept its 0.75, now spread over 5 hands: 15.00.
  EXPECT_EQ(score.overall.GivenUpPer100Text(), "15.00");

  ResetCoachStatistics();
  score = LoadCoachStatistics();
  EXPECT_EQ(score.overall.decisions, 0);
  EXPECT_EQ(score.visit.hands, 0);
}

TEST(CoachStatistics, BadStoredFiguresReadAsZeroAndTotalsStopAtTheTop) {
  SettingsStore store;
  ScopedServices services({nullptr, nullptr, &store, nullptr});
  store.SetInt(keys::kStatsCoachDecisions, -4);
  store.SetInt(keys::kStatsCoachGivenUp, 2147483000);
  RecordCoachDecision(100, 5);
  const CoachFigures overall = LoadCoachStatistics().overall;
  // The stored -4 counts as 0, so one decision makes 1, not -3.
  EXPECT_EQ(overall.decisions, 1);
  // The stored figure was 647 below the largest signed 32-bit value; the sum stops there instead
  // of wrapping negative.
  EXPECT_EQ(overall.given_up, 2147483647);
}

}  // namespace
}  // namespace pa
