/*
 * Checks the ten per-type counters that a round end updates, the text they are stored as, and
 * their effect on the next shuffle. A round's 25 cards go to UpdateWinTypeCnt with one in-play
 * flag per block of five; it changes WinType_Cnt in the shared PK5_Data record and writes the
 * counters to the settings store. LoadMy5PK_Type reads them back, and RandomCard compares some of
 * them with thresholds to decide on a plant. Since record, store and log are shared state, each
 * test works in its own ScopedRecords and ScopedServices.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/pk5_data.h"
#include "shell/settings_keys.h"
#include "test_cards.h"

namespace pa {
namespace {

using test::CardRecord;
using Counters = std::array<std::int32_t, 10>;
using Hands = std::array<Card, 25>;

constexpr std::array<bool, 5> kAllInPlay = {true, true, true, true, true};

// Puts a hand of the given type into block h.
void PutHand(Hands& hands, int h, int type) {
  // The row number is the type. Row 1 pairs Aces because a low pair, such as 6s, is type 0. Blocks
  // may repeat each other's cards, as each block is judged alone.
  static const std::array<std::array<std::pair<int, int>, 5>, 10> kHandOfType = {{
      {{{2, 1}, {4, 2}, {6, 1}, {8, 3}, {13, 4}}},    // 0
      {{{1, 1}, {1, 2}, {6, 1}, {8, 3}, {13, 4}}},    // 1
      {{{2, 1}, {2, 2}, {6, 1}, {6, 3}, {13, 4}}},    // 2
      {{{2, 1}, {2, 2}, {2, 3}, {8, 3}, {13, 4}}},    // 3
      {{{2, 1}, {3, 2}, {4, 1}, {5, 3}, {6, 4}}},     // 4
      {{{2, 3}, {4, 3}, {6, 3}, {8, 3}, {13, 3}}},    // 5
      {{{2, 1}, {2, 2}, {2, 3}, {8, 3}, {8, 4}}},     // 6
      {{{9, 1}, {9, 2}, {9, 3}, {9, 4}, {13, 4}}},    // 7
      {{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},     // 8
      {{{10, 2}, {11, 2}, {12, 2}, {13, 2}, {1, 2}}}  // 9
  }};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto [rank, suit] = kHandOfType[static_cast<std::size_t>(type)][i];
    hands[static_cast<std::size_t>(h) * 5 + i] = Card(rank, suit);
  }
}

// Starts each test with five type 0 hands, fresh records and an empty store, with the log captured
// so that plants and load errors can be read from it.
class HandTypeCounters : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game
  void SetUp() override {
    Log::StartCapture();
    for (int h = 0; h < 5; ++h) PutHand(hands_, h, 0);
  }
  void TearDown() override { Log::StopCapture(); }

  std::string Stored() const { return store_.GetString(keys::kMy5PKType); }

  Hands hands_;
  Pcg32Random random_{1};
  SettingsStore store_;
  // Declared after random_ and store_, whose addresses it takes, so it is also destroyed before
  // them.
  ScopedServices services_{{nullptr, &random_, &store_}};
};

TEST_F(HandTypeCounters, RoundEndResetsTheTypesMadeAndCountsTheRest) {
  struct Round {
    const char* what;
    std::array<int, 5> types;  // hand type per block
    std::array<bool, 5> in_play;
    Counters before, after;
    // The return value of the update: the type per block, or 99 for a block not in play.
    std::array<int, 5> reported;
  };
  // Index 0 counts rounds without a win, so it goes back to 0 when any hand in play wins, even if
  // another hand in play is type 0. Each counter moves at most once a round: five losing hands
  // take index 0 from 4 to 5, not to 9. Index 9 restarts at 1 instead of 0, so 40 becomes 1 after
  // a Royal Flush.
  const Round rounds[] = {
      {"two pair and a flush",
       {2, 0, 5, 0, 0},
       {true, true, true, false, false},
       {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
       {0, 4, 0, 4, 4, 0, 4, 4, 4, 4},
       {2, 0, 5, 99, 99}},
      {"every hand loses",
       {0, 0, 0, 0, 0},
       kAllInPlay,
       {4, 0, 1, 2, 3, 4, 5, 6, 7, 8},
       {5, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {0, 0, 0, 0, 0}},
      {"a winning hand not in play counts for nothing",
       {0, 7, 0, 9, 0},
       {true, false, true, false, false},
       {4, 0, 0, 0, 0, 0, 0, 5, 0, 6},
       {5, 1, 1, 1, 1, 1, 1, 6, 1, 7},
       {0, 99, 0, 99, 99}},
      {"a Royal Flush leaves index 9 at 1",
       {9, 1, 0, 0, 0},
       {true, true, false, false, false},
       {2, 2, 2, 2, 2, 2, 2, 2, 2, 40},
       {0, 0, 3, 3, 3, 3, 3, 3, 3, 1},
       {9, 1, 99, 99, 99}},
      {"counters stop at the top of their range",
       {0, 0, 0, 0, 0},
       {true, false, false, false, false},
       Counters{std::numeric_limits<std::int32_t>::max(), 0, 0, 0, 0, 0, 0, 0, 0,
                std::numeric_limits<std::int32_t>::max()},
       Counters{std::numeric_limits<std::int32_t>::max(), 1, 1, 1, 1, 1, 1, 1, 1,
                std::numeric_limits<std::int32_t>::max()},
       {0, 99, 99, 99, 99}},
  };
  for (const auto& round : rounds) {
    // All five blocks are rewritten, so no hand is left over from the previous round.
    for (int h = 0; h < 5; ++h) PutHand(hands_, h, round.types[static_cast<std::size_t>(h)]);
    PK5_Data::Get().WinType_Cnt = round.before;
    EXPECT_EQ(PK5_Data::UpdateWinTypeCnt(hands_, round.in_play), round.reported) << round.what;
    EXPECT_EQ(PK5_Data::Get().WinType_Cnt, round.after) << round.what;
    // The stored form is the ten numbers joined by commas, with none at the end; the first is
    // written before the loop for that reason.
    std::string expected = std::to_string(round.after[0]);
    for (std::size_t i = 1; i < 10; ++i) {
      expected += ',';
      expected += std::to_string(round.after[i]);
    }
    EXPECT_EQ(Stored(), expected) << round.what;
  }
}

// The pair plant is due once counter 0 reaches Next_Pa1, which starts at 5. With 4 the shuffle
// logs nothing; one losing round makes it 5 and the next shuffle plants. The other counters only
// reach 1, far below their thresholds of 10 and 20.
TEST_F(HandTypeCounters, OneMoreRoundWithoutAWinMakesThePairPlantDue) {
  PK5_Data::Get().WinType_Cnt[0] = 4;
  std::array<CARDINFO, 52> deck;
  PK5_Data::InitCard(deck);
  PK5_Data::RandomCard(deck);
  EXPECT_TRUE(Log::CapturedTexts().empty());

  PK5_Data::UpdateWinTypeCnt(hands_, kAllInPlay);
  EXPECT_EQ(PK5_Data::Get().WinType_Cnt[0], 5);
  // The first shuffle has moved the cards, so the deck is built again.
  PK5_Data::InitCard(deck);
  PK5_Data::RandomCard(deck);
  const auto lines = Log::CapturedTexts();
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 tests for a prefix; the rank after it depends on the random draw.
  EXPECT_EQ(lines[0].rfind("AI Pa1:", 0), 0u) << lines[0];
  // Planting draws the next threshold anew, as 4 or 5.
  EXPECT_TRUE(PK5_Data::Get().Next_Pa1 == 4 || PK5_Data::Get().Next_Pa1 == 5);
}

TEST_F(HandTypeCounters, FirstLoadStoresTheCounters) {
  PK5_Data::LoadMy5PK_Type();
  EXPECT_EQ(Stored(), "0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(PK5_Data::Get().WinType_Cnt, Counters{});
}

TEST_F(HandTypeCounters, StoredCountersComeBackAfterARestartButThresholdsDoNot) {
  PK5_Data::Get().WinType_Cnt = {7, 1, 0, 22, 13, 4, 100, 2000, 30000, -1};
  PK5_Data::Get().Next_Pa1 = 4;
  PK5_Data::Get().Next_Pa4 = 17;
  PK5_Data::Get().Next_Pa5 = 28;
  PK5_Data::SaveMy5PK_Type();
  EXPECT_EQ(Stored(), "7,1,0,22,13,4,100,2000,30000,-1");

  // Stands in for a restart: the records start afresh while store_ keeps its text. The thresholds
  // are not part of that text, so they come back as their starting values 5, 10 and 20.
  const ScopedRecords new_run;
  Log::ClearCaptured();
  PK5_Data::LoadMy5PK_Type();
  EXPECT_EQ(PK5_Data::Get().WinType_Cnt, (Counters{7, 1, 0, 22, 13, 4, 100, 2000, 30000, -1}));
  EXPECT_EQ(PK5_Data::Get().Next_Pa1, 5);
  EXPECT_EQ(PK5_Data::Get().Next_Pa4, 10);
  EXPECT_EQ(PK5_Data::Get().Next_Pa5, 20);
  EXPECT_EQ(Log::CapturedTexts(),
            (std::vector<std::string>{"My5PK_Type:7,1,0,22,13,4,100,2000,30000,-1"}));
}

// A piece counts by its position, so a bad one leaves its own counter alone and the pieces after
// it still land in theirs. Missing pieces and pieces beyond the tenth are no errors.
TEST_F(HandTypeCounters, BadStoredPiecesKeepTheirCounters) {
  const Counters kBefore = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  struct Case {
    std::string stored;
    Counters after;
    int bad_pieces;
  };
  // A piece must be a plain 32-bit decimal integer as a whole: 2147483647 is taken and 2147483648
  // refused, as are spaces, a plus sign, exponents, fractions, hex and trailing letters. In the
  // long mixed case 1, 9 and 10 are read, which leaves seven bad pieces.
  const Case cases[] = {
      {"1,2,3", {1, 2, 3, 9, 9, 9, 9, 9, 9, 9}, 0},
      {"1,2,3,4,5,6,7,8,9,10,11,12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
      {"1,x,3,4,5,6,7,8,9,10", {1, 9, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
      {"1,2147483648,-2147483649,2147483647,-2147483648",
       {1, 9, 9, 2147483647, -2147483648, 9, 9, 9, 9, 9},
       2},
      {"1, 2,+3,4 ,5e0,6.0,0x7,,9,10", {1, 9, 9, 9, 9, 9, 9, 9, 9, 10}, 7},
      {"", kBefore, 1},
      {"12abc", kBefore, 1},
  };
  for (const auto& c : cases) {
    store_.SetString(keys::kMy5PKType, c.stored);
    // Nine in every counter makes an untouched one visible.
    PK5_Data::Get().WinType_Cnt = kBefore;
    Log::ClearCaptured();
    PK5_Data::LoadMy5PK_Type();
    EXPECT_EQ(PK5_Data::Get().WinType_Cnt, c.after) << c.stored;
    int errors = 0;
    for (const auto& line : Log::Captured()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, c.bad_pieces) << c.stored;
    EXPECT_EQ(Stored(), c.stored) << "loading rewrites nothing";
  }
}

// Uses a store backed by a file and never asks it to save, so the text read back must come from
// the round end itself.
TEST(HandTypeCountersFile, TheRoundEndSavesTheStoreAtOnce) {
  const ScopedRecords game;
  const auto file = std::filesystem::temp_directory_path() /
                    ("pa-counters-" + std::to_string(::getpid())) / "settings.json";
  std::filesystem::remove_all(file.parent_path());
  {
    // This store is gone before the file is read by a second one, so the check sees what is on
    // disk. Random is null, as nothing is shuffled here.
    SettingsStore store(file);
    ScopedServices services({nullptr, nullptr, &store});
    Hands hands;
    for (int h = 0; h < 5; ++h) PutHand(hands, h, h == 1 ? 4 : 0);
    PK5_Data::UpdateWinTypeCnt(hands, {true, true, false, false, false});
  }
  SettingsStore reread(file);
  reread.Load();
  // From zero counters, the straight in block 1 is a win: indexes 0 and 4 stay at 0 and the other
  // eight become 1.
  EXPECT_EQ(reread.GetString(keys::kMy5PKType), "0,1,1,1,0,1,1,1,1,1");
  std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace pa
