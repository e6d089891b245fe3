/*
 * Checks the compact Card against its own numbering and against the CARDINFO records. PK5_Data
 * fills a deck of either kind, and the two are compared position by position, first in order and
 * then after a steered shuffle. The last comparison depends on both decks meeting equal seeds and
 * equal start records.
 */
#include "poker/card.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/pk5_data.h"

namespace pa {
namespace {

// The index counts from 0 with the suit running fastest, (rank - 1) * 4 + (suit - 1): rank 3, suit
// 2 is 9.
TEST(CompactCard, NumbersTheCardsByRankThenSuit) {
  int index = 0;
  for (int rank = 1; rank <= 13; ++rank) {
    for (int suit = 1; suit <= 4; ++suit, ++index) {
      const Card card(rank, suit);
      EXPECT_EQ(card.Rank(), rank);
      EXPECT_EQ(card.Suit(), suit);
      EXPECT_EQ(card.Index(), index);
      EXPECT_EQ(Card::FromIndex(index), card);
    }
  }
  EXPECT_NE(Card(1, 2), Card(2, 1));
}

TEST(CompactCard, OrderedDeckIsTheRecordsDeck) {
  std::array<Card, 52> cards;
  std::array<CARDINFO, 52> records;
  PK5_Data::InitCard(cards);
  PK5_Data::InitCard(records);
  for (std::size_t k = 0; k < 52; ++k) {
    EXPECT_EQ(cards[k].Rank(), records[k].cValue) << k;
    EXPECT_EQ(cards[k].Suit(), records[k].cType) << k;
  }
}

// The workbench steers decks of Cards: from the same draws, each plant must leave them in
// the order it leaves the screens' records.
TEST(CompactCard, SteeringMovesCardsAsItMovesRecords) {
  struct Due {
    const char* what;
    std::size_t counter;
    int planted;
  };
  for (const Due& due : {Due{"pair", 0, 1}, Due{"straight", 4, 4}, Due{"flush", 5, 5}}) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      std::array<Card, 52> cards;
      std::array<CARDINFO, 52> records;
      PK5_Data::InitCard(cards);
      PK5_Data::InitCard(records);
      SettingsStore store;
      // Runs once per deck, so the generator and the game record are made anew inside: draws or
      // counters left over from the first deck would change the second.
      const auto steer = [&](auto& deck) {
        Pcg32Random random(seed);
        ScopedServices services({nullptr, &random, &store});
        const ScopedRecords game;  // the poker record at its start values
        // Raising this one counter makes its hand due; PlantDue then returns that hand's number, 1
        // for counter 0 but 5 for counter 5.
        PK5_Data::Get().WinType_Cnt[due.counter] = 1000;
        PK5_Data::ShuffleCards(std::span(deck), random);
        return PK5_Data::PlantDue(deck);
      };
      const int planted_records = steer(records);
      const int planted_cards = steer(cards);
      ASSERT_EQ(planted_records, due.planted) << due.what;
      ASSERT_EQ(planted_cards, due.planted) << due.what;
      for (std::size_t k = 0; k < 52; ++k) {
        ASSERT_EQ(cards[k], Card(records[k].cValue, records[k].cType))
            << due.what << " seed " << seed << " position " << k;
      }
    }
  }
}

}  // namespace
}  // namespace pa
