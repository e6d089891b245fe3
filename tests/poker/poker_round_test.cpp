// The round's rules on the value alone: dealing, the free places of the draw, holds copied
// into the other hands, the dealt hand.
#include "poker/poker_round.h"

#include <gmock/gmock.h>

namespace pa {
namespace {

TEST(PokerRoundRules, DealingTakesTheNextDeckCardAndRefusesWhatIsNotThere) {
  PokerRound round;
  ASSERT_TRUE(DealNextCard(round, 7));
  EXPECT_EQ(round.PlayerCi[7], round.AllPa[0]);
  EXPECT_EQ(round.Send_inx, 1);
  // This snapshot follows the one successful deal, so the comparison at the end covers the three
  // refusals alone.
  const PokerRound before = round;
  EXPECT_FALSE(DealNextCard(round, 25));
  EXPECT_FALSE(DealNextCard(round, -1));
  // Place 0 is a valid target, so only the spent deck can refuse this deal; Send_inx is then put
  // back, since the test itself changed it.
  round.Send_inx = 52;
  EXPECT_FALSE(DealNextCard(round, 0));
  round.Send_inx = before.Send_inx;
  EXPECT_EQ(round, before) << "a refused deal changes nothing";
}

TEST(PokerRoundRules, HoldsOfTheFirstHandReachTheHandsInPlayAndTheDrawSkipsThem) {
  PokerRound round;
  // Hands 0 and 2 are in play. Place p of hand h sits at h * 5 + p, so holds on 1 and 2 are copied
  // to 11 and 12, while 6 belongs to hand 1.
  round.Card_Sw = {true, false, true, false, false};
  for (int p = 0; p < 5; ++p) DealNextCard(round, p);
  round.IsCardHold[1] = round.IsCardHold[2] = true;
  CopyHoldToOtherHands(round, 1);
  CopyHoldToOtherHands(round, 2);
  EXPECT_EQ(round.PlayerCi[11], round.PlayerCi[1]);
  EXPECT_TRUE(round.IsCardHold[12]);
  EXPECT_EQ(round.PlayerCi[6], kEmptyPlace) << "hand 1 is not in play";
  EXPECT_FALSE(round.IsCardHold[6]);
  round.IsCardHold[2] = false;
  CopyHoldToOtherHands(round, 2);
  EXPECT_FALSE(round.IsCardHold[12]);
  EXPECT_EQ(round.PlayerCi[12], round.PlayerCi[2]) << "a released card stays until drawn over";

  // The last argument is where the search starts, and the result counts within the hand: from 1,
  // place 11 is held and 12 was released, giving 2.
  EXPECT_EQ(FirstFreePlace(round, 2, 0), 0);
  EXPECT_EQ(FirstFreePlace(round, 2, 1), 2);
  round.IsCardHold = {true, true, true, true, true};
  EXPECT_EQ(FirstFreePlace(round, 0, 0), 5) << "all held: nothing to draw";
}

TEST(PokerRoundRules, TheDealtHandOutlastsTheDraw) {
  PokerRound round;
  for (int p = 0; p < 5; ++p) DealNextCard(round, p);
  const std::array<Card, 5> dealt = {round.PlayerCi[0], round.PlayerCi[1], round.PlayerCi[2],
                                     round.PlayerCi[3], round.PlayerCi[4]};
  // Five cards are out, so this takes AllPa[5].
  DealNextCard(round, 3);  // the draw replaces place 3
  EXPECT_NE(round.PlayerCi[3], dealt[3]);
  EXPECT_EQ(DealtHand(round), dealt);
  EXPECT_EQ(FaceNum(kEmptyPlace), 0);
  EXPECT_EQ(CardOfFaceNum(FaceNum(Card(12, 3))), Card(12, 3));
  EXPECT_EQ(CardOfFaceNum(53), std::nullopt);
}

}  // namespace
}  // namespace pa
