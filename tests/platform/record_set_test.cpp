/*
 * Checks that a record set makes each record on first request, and that GameRecords finds the set
 * now in force. Scoped objects put a set in force for the whole game or for one thread, and the
 * previous one returns when they end.
 */
#include "platform/record_set.h"

#include <gtest/gtest.h>

#include <thread>

namespace pa {
namespace {

struct Tally {
  int count = 7;
};

// Starts from the tally of the set it is made in.
struct Derived {
  // Works only if the set being asked is the one in force while its record is built; otherwise the
  // 14 and 40 below would come from another set's tally.
  int start = GameRecords().Get<Tally>().count * 2;
};

TEST(RecordSet, EveryRecordStartsFreshAndAGivenOneIsThereBeforeTheOthersStart) {
  RecordSet plain;
  EXPECT_EQ(plain.Get<Tally>().count, 7);
  EXPECT_EQ(plain.Get<Derived>().start, 14);
  RecordSet given(Tally{20});
  EXPECT_EQ(given.Get<Tally>().count, 20);
  EXPECT_EQ(given.Get<Derived>().start, 40);
  given.Get<Tally>().count = 1;
  EXPECT_EQ(plain.Get<Tally>().count, 7) << "two sets share nothing";
}

TEST(RecordSet, ScopedRecordsComeAndGoInOrder) {
  const int outer = GameRecords().Get<Tally>().count;
  {
    const ScopedRecords game(Tally{3});
    EXPECT_EQ(GameRecords().Get<Tally>().count, 3);
    {
      const ScopedRecords inner;
      EXPECT_EQ(GameRecords().Get<Tally>().count, 7);
    }
    EXPECT_EQ(GameRecords().Get<Tally>().count, 3);
  }
  EXPECT_EQ(GameRecords().Get<Tally>().count, outer);
}

#if PA_THREADS
TEST(RecordSet, AThreadsOwnRecordsAreSeenByThatThreadOnly) {
  const ScopedRecords game(Tally{5});
  RecordSet own(Tally{9});
  int seen_there = 0;
  // The join comes before the checks, so seen_there is written before it is read, and the set
  // outlives the thread using it.
  std::thread([&] {
    const ScopedThreadRecords mine(own);
    seen_there = GameRecords().Get<Tally>().count;
  }).join();
  EXPECT_EQ(seen_there, 9);
  EXPECT_EQ(GameRecords().Get<Tally>().count, 5);
}
#endif  // PA_THREADS

}  // namespace
}  // namespace pa
