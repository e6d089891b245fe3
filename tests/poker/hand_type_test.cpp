/*
 * Checks how five cards are sorted into types 0 to 9, for full CARDINFO records and for compact
 * Cards. FindPaType takes a block number h and an array, and judges entries h * 5 to h * 5 + 4.
 * Its answers are held against a table of edge cases, against TypeBySingleTests as a second way to
 * the type, and against the known totals over all hands of a 52-card deck. The larger tests mostly
 * add up disagreements and expect zero, so a fault gives one failure instead of thousands.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/random.h"
#include "poker/all_hands.h"
#include "poker/pk5_data.h"
#include "test_cards.h"

namespace pa {
namespace {

using test::CardRecord;
using test::TypeBySingleTests;

// The Ace is rank 1 and also ends the run 10 J Q K A.
constexpr int A = 1, J = 11, Q = 12, K = 13;

struct HandCase {
  const char* what;
  std::array<std::pair<int, int>, 5> cards;  // rank, suit
  int type;
};

// Keeps the cards in the order listed, so the table can also show that order does not matter.
std::array<CARDINFO, 5> MakeHand(const HandCase& c) {
  std::array<CARDINFO, 5> hand;
  for (std::size_t i = 0; i < 5; ++i) hand[i] = CardRecord(c.cards[i].first, c.cards[i].second);
  return hand;
}

// When several types fit, the higher number wins: four of a kind (7) and a full house (6) go
// before a flush (5), and a flush before three of a kind (3). Only pairs of Aces or of 7 to King
// are type 1; a pair of 2 to 6 is type 0, though two low pairs are still type 2. A group must have
// its exact size, so five of a rank is not four of a kind.
const HandCase kHandCases[] = {
    {"A 2 3 4 5 mixed is a straight", {{{A, 1}, {2, 2}, {3, 1}, {4, 3}, {5, 4}}}, 4},
    {"A 2 3 4 5 of one suit", {{{5, 2}, {3, 2}, {A, 2}, {4, 2}, {2, 2}}}, 8},
    {"2 3 4 5 6 mixed", {{{6, 1}, {2, 2}, {4, 3}, {3, 1}, {5, 1}}}, 4},
    {"10 J Q K A mixed", {{{10, 1}, {J, 2}, {Q, 1}, {K, 1}, {A, 1}}}, 4},
    {"10 J Q K A of one suit", {{{A, 3}, {K, 3}, {Q, 3}, {J, 3}, {10, 3}}}, 9},
    {"9 10 J Q K of one suit", {{{9, 4}, {10, 4}, {J, 4}, {Q, 4}, {K, 4}}}, 8},
    {"Q K A 2 3 does not wrap round", {{{Q, 1}, {K, 2}, {A, 1}, {2, 1}, {3, 1}}}, 0},
    {"J Q K A 2 does not wrap round", {{{J, 1}, {Q, 2}, {K, 1}, {A, 3}, {2, 1}}}, 0},
    {"pair of Aces", {{{A, 1}, {A, 2}, {3, 1}, {9, 3}, {K, 4}}}, 1},
    {"pair of 7s", {{{7, 1}, {2, 2}, {7, 3}, {9, 3}, {K, 4}}}, 1},
    {"pair of Kings", {{{2, 1}, {K, 2}, {4, 3}, {9, 3}, {K, 4}}}, 1},
    {"pair of 6s", {{{6, 1}, {6, 2}, {3, 1}, {9, 3}, {K, 4}}}, 0},
    {"pair of 2s", {{{2, 1}, {2, 2}, {3, 1}, {9, 3}, {K, 4}}}, 0},
    {"two low pairs", {{{2, 1}, {2, 2}, {3, 1}, {3, 3}, {K, 4}}}, 2},
    {"two high pairs", {{{A, 1}, {A, 2}, {K, 1}, {K, 3}, {5, 4}}}, 2},
    {"three 2s", {{{2, 1}, {2, 2}, {2, 3}, {9, 3}, {K, 4}}}, 3},
    {"full house is not three", {{{9, 1}, {9, 2}, {9, 3}, {4, 3}, {4, 4}}}, 6},
    {"four of a kind", {{{Q, 1}, {Q, 2}, {Q, 3}, {Q, 4}, {4, 4}}}, 7},
    {"flush without a straight", {{{2, 1}, {4, 1}, {6, 1}, {8, 1}, {10, 1}}}, 5},
    {"no pair, no straight", {{{2, 1}, {4, 2}, {6, 1}, {8, 1}, {10, 1}}}, 0},
    // Cards need not be distinct: the tests count ranks and compare suits as they stand.
    {"five Aces of one suit: a flush, not four", {{{A, 1}, {A, 1}, {A, 1}, {A, 1}, {A, 1}}}, 5},
    {"five Aces of mixed suits: nothing", {{{A, 1}, {A, 2}, {A, 3}, {A, 4}, {A, 1}}}, 0},
    {"four Kings of one suit beat the flush", {{{K, 2}, {K, 2}, {K, 2}, {K, 2}, {3, 2}}}, 7},
    {"full house of one suit beats the flush", {{{3, 2}, {3, 2}, {3, 2}, {J, 2}, {J, 2}}}, 6},
    {"three of one suit is a flush", {{{3, 2}, {3, 2}, {3, 2}, {J, 2}, {5, 2}}}, 5},
    {"the same card twice is a pair", {{{8, 3}, {8, 3}, {2, 1}, {4, 2}, {J, 4}}}, 1},
    {"a repeated rank spoils a straight", {{{A, 1}, {2, 2}, {3, 1}, {4, 3}, {4, 4}}}, 0},
};

TEST(FindPaType, EdgeCasesGiveTheirType) {
  for (const auto& c : kHandCases) {
    const auto hand = MakeHand(c);
    EXPECT_EQ(PK5_Data::FindPaType(0, hand), c.type) << c.what;
    EXPECT_EQ(TypeBySingleTests(0, hand), c.type) << c.what;
  }
}

TEST(FindPaType, ReadsOnlyItsOwnHandBlock) {
  std::array<CARDINFO, 25> cards;
  // Aces of suit 2 all round a Royal Flush of suit 4 in entries 10..14: any of them read
  // into the hand would spoil it.
  for (auto& card : cards) card = CardRecord(A, 2);
  // Block 2 covers entries 10 to 14, so the loop below fills just that hand.
  const int royal[] = {10, J, Q, K, A};
  for (int i = 0; i < 5; ++i) cards[static_cast<std::size_t>(10 + i)] = CardRecord(royal[i], 4);
  EXPECT_EQ(PK5_Data::FindPaType(2, cards), 9);
  EXPECT_TRUE(PK5_Data::FindPa9(2, cards));
  EXPECT_EQ(PK5_Data::FindPaType(1, cards), 5);  // five Aces of suit 2
}

TEST(FindPaType, ABlockOutsideTheArrayIsType0) {
  // One entry short of three blocks: block 2 would need entry 14 and the last is 13.
  std::array<CARDINFO, 14> cards;
  for (auto& card : cards) card = CardRecord(K, 1);
  EXPECT_EQ(PK5_Data::FindPaType(2, cards), 0);  // would need entries 10..14
  EXPECT_EQ(PK5_Data::FindPaType(-1, cards), 0);
  EXPECT_FALSE(PK5_Data::FindPa5(2, cards));
  // Block 1, entries 5 to 9, still fits: five Kings of one suit, a flush.
  EXPECT_EQ(PK5_Data::FindPaType(1, cards), 5);
}

TEST(FindPaType, AllFiveCardHandsCountAsTheTableSays) {
  std::array<CARDINFO, 52> deck;
  PK5_Data::InitCard(deck);
  std::array<std::int64_t, 10> counts{};
  long disagreements = 0;
  ForEachFiveCardHand(deck, [&](const std::array<CARDINFO, 5>& hand) {
    const int type = PK5_Data::FindPaType(0, hand);
    ++counts[static_cast<std::size_t>(type)];
    // The comparison adds 1 for a differing type and 0 otherwise.
    disagreements += type != TypeBySingleTests(0, hand);
  });
  EXPECT_EQ(disagreements, 0);
  // Adds up to 2598960, the ways to choose 5 of 52 cards. Of the 1098240 one-pair hands, 8 ranks
  // in 13 are high enough for type 1, which gives 675840; the other 422400 join the 1302540 hands
  // with nothing in type 0.
  const std::array<std::int64_t, 10> kExpected = {1724940, 675840, 123552, 54912, 10200,
                                                  5108,    3744,   624,    36,    4};
  EXPECT_EQ(counts, kExpected);
}

// Every multiset of five ranks (repeats up to five of a rank), each with the suit patterns
// that matter: all one suit, and one card off the first card's suit in first or last place.
TEST(FindPaType, AgreesWithTheSingleTestsOnEveryRankMultiset) {
  long checked = 0;
  // Kept in non-decreasing order, so that each multiset comes up once.
  std::array<int, 5> rank = {1, 1, 1, 1, 1};
  while (true) {
    // -1 matches no position and leaves all five cards in suit 1; 0 and 4 give that card suit 3.
    for (int odd_card : {-1, 0, 4}) {
      std::array<CARDINFO, 5> hand;
      for (std::size_t i = 0; i < 5; ++i)
        hand[i] = CardRecord(rank[i], static_cast<int>(i) == odd_card ? 3 : 1);
      ASSERT_EQ(PK5_Data::FindPaType(0, hand), TypeBySingleTests(0, hand))
          << rank[0] << " " << rank[1] << " " << rank[2] << " " << rank[3] << " " << rank[4]
          << " odd suit at " << odd_card;
      ++checked;
    }
    // Step to the next multiset: find the last rank below 13, raise it, and set every rank after
    // it to the same value. So 1 1 1 13 13 is followed by 1 1 2 2 2, and five 13s end the loop.
    int i = 4;
    while (i >= 0 && rank[static_cast<std::size_t>(i)] == 13) --i;
    if (i < 0) break;
    const int next = rank[static_cast<std::size_t>(i)] + 1;
    for (int j = i; j < 5; ++j) rank[static_cast<std::size_t>(j)] = next;
  }
  // Five ranks out of 13 with repeats can be chosen in 6188 ways (17 over 5), each tried with
  // three suit patterns.
  EXPECT_EQ(checked, 6188 * 3);
}

// The same hands held as compact Cards must get the same types.
TEST(FindPaType, AgreesWithTheSingleTestsOnRandomHandsWithRepeats) {
  // The fixed seed makes a failure repeatable.
  Pcg32Random random(99);
  // Wide draws, and narrow ones that make repeats, pairs and flushes common.
  for (const auto& [ranks, suits] : {std::pair{13, 4}, std::pair{3, 2}, std::pair{5, 1}}) {
    std::vector<CARDINFO> cards(5 * 100000);
    std::vector<Card> compact(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
      // The upper bound of Range is exclusive. With 3 ranks low is 1 to 11, so the rank is at most
      // 11 + 2 = 13; with 13 ranks low can only be 1.
      const int low = random.Range(1, 14 - ranks + 1);
      const int rank = low + random.Range(0, ranks);
      const int suit = random.Range(1, suits + 1);
      cards[i] = CardRecord(rank, suit);
      // The same card at the same index in both arrays, so block h is the same hand in either
      // form.
      compact[i] = Card(rank, suit);
    }
    long disagreements = 0;
    for (int h = 0; h < 100000; ++h) {
      // The single tests on the records are the yardstick for both forms, so one hand can add two
      // disagreements.
      const int type = TypeBySingleTests(h, cards);
      disagreements += PK5_Data::FindPaType(h, cards) != type;
      disagreements += PK5_Data::FindPaType(h, compact) != type;
    }
    EXPECT_EQ(disagreements, 0) << ranks << " ranks, " << suits << " suits";
  }
}

TEST(FindPaType, CompactCardsGetTheRecordsTypeOnEveryHand) {
  std::array<Card, 52> deck;
  PK5_Data::InitCard(deck);
  long disagreements = 0;
  ForEachFiveCardHand(deck, [&](const std::array<Card, 5>& hand) {
    std::array<CARDINFO, 5> records;
    // The record is built from the Card's own rank and suit, so only the form of the hand differs
    // between the two calls.
    for (std::size_t i = 0; i < 5; ++i) records[i] = CardRecord(hand[i].Rank(), hand[i].Suit());
    disagreements += PK5_Data::FindPaType(0, hand) != PK5_Data::FindPaType(0, records);
  });
  EXPECT_EQ(disagreements, 0);
  // One Royal Flush per suit.
  EXPECT_EQ(CountAllHandTypes()[9], 4);  // the workbench's count runs on Cards
}

TEST(FindPaType, ACompactBlockOutsideTheArrayIsType0) {
  // Nine entries hold one whole block; block 1 would need entry 9 and the last is 8.
  const std::array<Card, 9> cards{};
  EXPECT_EQ(PK5_Data::FindPaType(1, cards), 0);
  EXPECT_EQ(PK5_Data::FindPaType(-1, cards), 0);
  EXPECT_EQ(PK5_Data::FindPaType(0, cards), 5);  // five Aces of suit 1: a flush
}

}  // namespace
}  // namespace pa
