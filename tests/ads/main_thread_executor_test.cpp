#include "ads/main_thread_executor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace pa {
namespace {

using ::testing::ElementsAre;

// Real concurrency: only where the build has threads.
#if PA_THREADS
// Tasks posted from other threads run only when the game thread drains the queue, on that
// thread, in the order each thread posted them.
TEST(MainThreadExecutor, RunsWhatOtherThreadsPostedOnTheDrainingThreadInOrder) {
  MainThreadExecutor executor;
  std::vector<int> ran;  // only the draining thread touches it
  const auto game_thread = std::this_thread::get_id();
  bool all_on_game_thread = true;
  std::vector<std::thread> posters;
  for (int poster = 0; poster < 4; ++poster) {
    posters.emplace_back([&, poster] {
      for (int i = 0; i < 250; ++i) {
        executor.Post([&, value = poster * 1000 + i] {
          all_on_game_thread = all_on_game_thread && std::this_thread::get_id() == game_thread;
          ran.push_back(value);
        });
      }
    });
  }
  // Draining while the posters run; what is left comes with the drain after they end.
  for (int frame = 0; frame < 1000 && ran.size() < 1000; ++frame) executor.RunPending();
  for (auto& t : posters) t.join();
  executor.RunPending();
  EXPECT_EQ(ran.size(), 1000u);
  EXPECT_TRUE(all_on_game_thread);
  EXPECT_TRUE(executor.Empty());
  for (int poster = 0; poster < 4; ++poster) {
    int last = -1;
    for (int value : ran) {
      if (value / 1000 != poster) continue;
      EXPECT_GT(value, last);
      last = value;
    }
  }
}

#endif  // PA_THREADS

TEST(MainThreadExecutor, ATaskPostedWhileDrainingWaitsForTheNextFrame) {
  MainThreadExecutor executor;
  std::vector<int> ran;
  executor.Post([&] {
    ran.push_back(1);
    executor.Post([&] { ran.push_back(2); });
  });
  EXPECT_FALSE(executor.Empty());
  executor.RunPending();
  EXPECT_THAT(ran, ElementsAre(1));
  executor.RunPending();
  EXPECT_THAT(ran, ElementsAre(1, 2));
  executor.RunPending();
  EXPECT_TRUE(executor.Empty());
}

}  // namespace
}  // namespace pa
