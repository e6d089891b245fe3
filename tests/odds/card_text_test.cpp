/*
 * Checks that card names and card indices convert both ways, for one card and for space-separated
 * lists, with suits 1 to 4 written s, h, d, c.
 */
#include "odds/card_text.h"

#include <gtest/gtest.h>

#include "odds/card_index.h"

namespace pa::odds {
namespace {

TEST(CardText, EveryCardReadsBackFromItsText) {
  for (int card = 0; card < kDeckCards; ++card) EXPECT_EQ(ParseCard(CardText(card)), card);
  EXPECT_EQ(CardText(CardIndex(10, 1)), "Ts");
  EXPECT_EQ(CardSymbolText(CardIndex(10, 2)), "10\u2665");
  EXPECT_EQ(CardSymbolText(CardIndex(1, 4)), "A\u2663");
}

TEST(CardText, WordsAreReadInEitherCaseAndTenAlsoAsDigits) {
  EXPECT_EQ(ParseCard("jH"), CardIndex(11, 2));
  EXPECT_EQ(ParseCard("10d"), CardIndex(10, 3));
  EXPECT_EQ(ParseCard("AC"), CardIndex(1, 4));
  // "1h" fails although the Ace is rank 1, and "Jh " fails although ParseCards accepts spaces
  // around words.
  for (const char* wrong : {"", "J", "h", "1h", "11h", "Jx", "JJh", "Jh ", "0s", "Xs", "Ah2"}) {
    EXPECT_FALSE(ParseCard(wrong)) << wrong;
  }
}

TEST(CardText, WordsBetweenSpacesAreReadInTurnAndAWrongOneSpoilsThem) {
  EXPECT_EQ(ParseCards(" Jh  2c"), (std::vector<int>{CardIndex(11, 2), CardIndex(2, 4)}));
  // No words still count as a successful reading with an empty list, unlike the wrong word below.
  EXPECT_EQ(ParseCards(""), std::vector<int>{});
  EXPECT_FALSE(ParseCards("Jh 2x"));
}

}  // namespace
}  // namespace pa::odds
