// Dealing, holding and drawing on the poker screen: which deck position lands in which
// place of which hand, and when.
#include <gmock/gmock.h>

#include <vector>

#include "poker/play5pk_fixture.h"

namespace pa {
namespace {

using ::testing::ElementsAreArray;

// Checks the deal and the draw by giving the deck a known order and reading each hand back in two
// ways: HandNums from the card data and HandShows from the images, so a right card with a wrong
// picture is still caught. Hand h owns places 5h to 5h + 4 in both. With OrderedDeck, position k
// holds Num k + 1, so a card's number tells which position it came from. The deck has to be
// arranged after Open, whose first frame shuffles, and before the deal.
class Play5PKDeal : public Play5PKScreen {
 protected:
  // The Num each place of hand h holds, and what its image shows.
  std::vector<int> HandNums(int h) const {
    std::vector<int> nums;
    for (int p = 0; p < 5; ++p)
      nums.push_back(FaceNum(ui_->Round.PlayerCi[static_cast<std::size_t>(5 * h + p)]));
    return nums;
  }
  std::vector<int> HandShows(int h) const {
    std::vector<int> shows;
    for (int p = 0; p < 5; ++p) shows.push_back(Shows(5 * h + p));
    return shows;
  }
};

TEST_F(Play5PKDeal, DealGivesHandZeroTheTopFiveCardsOneAfterAnotherEveryFifthOfASecond) {
  Open();
  Bet(1, {2});
  OrderedDeck();
  ASSERT_TRUE(Press("Fun_Btn_DEAL"));
  std::vector<double> dealt_at;
  // The limit of 6 leaves room for a card too many, which then fails the count of five below.
  while (Play5PK::Shared().Play_PA == Pk5Flow::kSendCard && dealt_at.size() < 6) {
    const int before = ui_->Round.Send_inx;
    Frames(1);
    if (ui_->Round.Send_inx != before) dealt_at.push_back(clock_.Elapsed());
  }
  ASSERT_EQ(dealt_at.size(), 5u);
  for (std::size_t i = 1; i < dealt_at.size(); ++i) {
    // A card comes on the first frame past 0.2 s, so a gap may exceed 0.2 s by up to one frame;
    // 1e-6 absorbs rounding.
    EXPECT_GT(dealt_at[i] - dealt_at[i - 1], 0.2) << i;
    EXPECT_LE(dealt_at[i] - dealt_at[i - 1], 0.2 + kFrame + 1e-6) << i;
  }
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kSltHold);
  EXPECT_THAT(HandNums(0), ElementsAreArray({1, 2, 3, 4, 5}));
  EXPECT_THAT(HandShows(0), ElementsAreArray({1, 2, 3, 4, 5}));
  EXPECT_THAT(HandShows(2), ElementsAreArray({-1, -1, -1, -1, -1}));  // face down till the draw
  EXPECT_FALSE(Shown(ui_->CardObj[1]));
  EXPECT_FALSE(Shown(ui_->Btn_DEAL));
  EXPECT_TRUE(Usable(ui_->Btn_CHANGE_DEAL));
  for (const Button* hold : ui_->Btn_Hold) EXPECT_TRUE(Usable(hold));
}

// Deck positions per place of each hand in play after the draw: the free places are dealt
// place by place, and at each place the hands take consecutive cards in hand order.
struct DrawCase {
  // Becomes part of the test's name, so it may hold letters, digits and underscores but no spaces.
  const char* name;
  std::vector<int> hands;                   // added to hand 0
  std::vector<int> held;                    // places of hand 0
  std::vector<std::vector<int>> positions;  // per hand in play, in hand order
  // The free places times the hands in play: with two places held and three hands, 3 x 3 = 9.
  int cards_used;
};

class Play5PKDrawOrder : public Play5PKDeal, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Play5PKDrawOrder, FillsTheFreePlacesFromOneDeck) {
  const DrawCase& c = GetParam();
  Open();
  // Without a bet the add-hand buttons cannot be pressed.
  ASSERT_TRUE(Press("Fun_Btn_BetAdd"));
  for (int hand : c.hands) ASSERT_TRUE(Press("Fun_Btn_CardAdd0" + std::to_string(hand)));
  OrderedDeck();
  ASSERT_NO_FATAL_FAILURE(DealAndHold());
  for (int place : c.held) ASSERT_TRUE(Press("Fun_Btn_Hold0" + std::to_string(place + 1)));
  ASSERT_NO_FATAL_FAILURE(DrawToResult());

  std::vector<int> in_play = {0};
  in_play.insert(in_play.end(), c.hands.begin(), c.hands.end());
  // Cards go out in hand order, not in the order the hands were added: {4, 2} is compared as hands
  // 0, 2, 4.
  std::sort(in_play.begin(), in_play.end());
  ASSERT_EQ(in_play.size(), c.positions.size());
  for (std::size_t k = 0; k < in_play.size(); ++k) {
    std::vector<int> nums;
    for (int position : c.positions[k]) nums.push_back(position + 1);
    EXPECT_THAT(HandNums(in_play[k]), ElementsAreArray(nums)) << "hand " << in_play[k];
    EXPECT_THAT(HandShows(in_play[k]), ElementsAreArray(nums)) << "hand " << in_play[k];
  }
  // Send_inx is the next deck position to deal; the opening deal has used the first 5.
  EXPECT_EQ(ui_->Round.Send_inx, 5 + c.cards_used);
}

// In the case with places 1 and 3 held, place 0 of hands 0, 1, 2 takes positions 5, 6, 7, place 2
// takes 8, 9, 10 and place 4 takes 11, 12, 13. The held places repeat positions 1 and 3 in each
// hand, as holds are copied from hand 0.
INSTANTIATE_TEST_SUITE_P(
    Hands, Play5PKDrawOrder,
    ::testing::Values(
        DrawCase{"OneHandNothingHeld", {}, {}, {{5, 6, 7, 8, 9}}, 5},
        DrawCase{"ThreeHandsPlacesOneAndThreeHeld",
                 {1, 2},
                 {1, 3},
                 {{5, 1, 8, 3, 11}, {6, 1, 9, 3, 12}, {7, 1, 10, 3, 13}},
                 9},
        DrawCase{"HandsZeroTwoFourFirstPlaceHeld",
                 {4, 2},
                 {0},
                 {{0, 5, 8, 11, 14}, {0, 6, 9, 12, 15}, {0, 7, 10, 13, 16}},
                 12},
        DrawCase{"FiveHandsNothingHeld",
                 {1, 2, 3, 4},
                 {},
                 {{5, 10, 15, 20, 25},
                  {6, 11, 16, 21, 26},
                  {7, 12, 17, 22, 27},
                  {8, 13, 18, 23, 28},
                  {9, 14, 19, 24, 29}},
                 25},
        DrawCase{"TwoHandsLastPlaceHeld", {3}, {4}, {{5, 7, 9, 11, 4}, {6, 8, 10, 12, 4}}, 8},
        DrawCase{"AllHeldUsesNoCard", {1}, {0, 1, 2, 3, 4}, {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Play5PKDeal, TurnDownShowsEveryFreePlaceFaceDownBeforeTheDraw) {
  Open();
  Bet(1, {1, 4});
  OrderedDeck();
  ASSERT_NO_FATAL_FAILURE(DealAndHold({0, 3}));
  ASSERT_TRUE(Press("Fun_Btn_CHANGE_DEAL"));
  for (const Button* hold : ui_->Btn_Hold) EXPECT_FALSE(Usable(hold));
  EXPECT_FALSE(ui_->Btn_CHANGE_DEAL->Interactable());
  EXPECT_EQ(ui_->Btn_CHANGE_DEAL->FirstLabel()->GetColor().a, 1.0f);  // stays bright
  // Stops between turning down and drawing; running further would put new cards over the backs.
  // Send_inx still at 5 shows that none has been drawn.
  ASSERT_TRUE(RunUntil(Pk5Flow::kChange02));
  for (int h : {0, 1, 4}) EXPECT_THAT(HandShows(h), ElementsAreArray({1, -1, -1, 4, -1})) << h;
  EXPECT_EQ(ui_->Round.Send_inx, 5);
}

TEST_F(Play5PKDeal, HoldsAreCopiedIntoEveryHandInPlayAndReleasedFaceDown) {
  Open();
  Bet(1, {1, 4});
  OrderedDeck();
  ASSERT_NO_FATAL_FAILURE(DealAndHold({2}));
  for (int h : {1, 4}) {
    // Place 2 of hands 1 and 4 is index 7 and 22; both take the card of hand 0, but the hold mark
    // appears on hand 0 alone.
    EXPECT_EQ(FaceNum(ui_->Round.PlayerCi[static_cast<std::size_t>(5 * h + 2)]), 3) << h;
    EXPECT_EQ(Shows(5 * h + 2), 3) << h;
    EXPECT_TRUE(ui_->Round.IsCardHold[static_cast<std::size_t>(5 * h + 2)]) << h;
    EXPECT_FALSE(ui_->Img_Hold[static_cast<std::size_t>(5 * h + 2)]->Enabled()) << h;
  }
  EXPECT_FALSE(ui_->Round.IsCardHold[12]);  // hand 2 is not in play
  EXPECT_TRUE(ui_->Img_Hold[2]->Enabled());

  // Pressing the same button again releases the hold.
  ASSERT_TRUE(Press("Fun_Btn_Hold03"));
  for (int h : {1, 4}) {
    EXPECT_EQ(Shows(5 * h + 2), -1) << h;
    EXPECT_FALSE(ui_->Round.IsCardHold[static_cast<std::size_t>(5 * h + 2)]) << h;
  }
  EXPECT_FALSE(ui_->Img_Hold[2]->Enabled());
  EXPECT_EQ(Shows(2), 3);  // hand 0 keeps its card
}

TEST_F(Play5PKDeal, AStepReportsDoneOnlyOncePastTheLastFreePlace) {
  Open();
  struct Case {
    std::vector<int> held;
    int steps;
  };
  // Places 0, 2, 4 held: two steps fill places 1 and 3, and a third finds nothing left and reports
  // done. With place 4 free, the step that fills it already reports done, so no holds take 5
  // steps, not 6.
  const Case cases[] = {
      {{0, 1, 2, 3, 4}, 1}, {{1, 2, 3, 4}, 2}, {{0, 1, 2, 3}, 1}, {{}, 5}, {{0, 2, 4}, 3}};
  for (const Case& c : cases) {
    for (bool deal : {false, true}) {
      ui_->Round.IsCardHold.fill(false);
      for (int p : c.held) ui_->Round.IsCardHold[static_cast<std::size_t>(p)] = true;
      // Both indexes carry over from the previous case, so each run starts again at place 0 and at
      // the first card after the deal.
      ui_->Round.Change_inx = 0;
      ui_->Round.Send_inx = 5;
      // Starts at 1 because the call that reports done ends the loop without being counted; the
      // limit of 10 stops a step that never does.
      int steps = 1;
      while (!(deal ? ui_->ChangeCard02() : ui_->ChangeCard01()) && steps < 10) ++steps;
      EXPECT_EQ(steps, c.steps) << c.held.size() << " held, deal " << deal;
    }
  }
  // Past place 4 on entry, a step finds nothing, still moves on and reports done.
  ui_->Round.Change_inx = 7;
  EXPECT_TRUE(ui_->ChangeCard01());
  EXPECT_EQ(ui_->Round.Change_inx, 8);
}

TEST_F(Play5PKDeal, TheNextRoundTurnsEveryHandDownAndDealsAFreshShuffle) {
  Open();
  Bet(1, {3});
  ASSERT_NO_FATAL_FAILURE(DealAndHold({1}));
  ASSERT_NO_FATAL_FAILURE(DrawToResult());
  // The deck is left shuffled here, so the round may be won or lost, and a win has to be taken
  // before OK works.
  if (Play5PK::Shared().Play_PA == Pk5Flow::kWaitShowWin) {
    ASSERT_TRUE(Press("Fun_Btn_SCORE"));
    ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
  }
  // A copy, since the next shuffle overwrites AllPa in place.
  const auto old_deck = ui_->Round.AllPa;
  ASSERT_TRUE(Press("Fun_Btn_OK"));
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kIniAgain);
  for (bool held : ui_->Round.IsCardHold) EXPECT_FALSE(held);
  ASSERT_TRUE(RunUntil(Pk5Flow::kBet));
  for (int h : {0, 3}) EXPECT_THAT(HandShows(h), ElementsAreArray({-1, -1, -1, -1, -1})) << h;
  EXPECT_TRUE(Usable(ui_->Btn_DEAL));
  EXPECT_FALSE(Shown(ui_->Btn_OK));
  // One changed position is enough, so the test does not depend on a particular shuffle.
  bool reshuffled = false;
  for (std::size_t i = 0; i < old_deck.size(); ++i)
    reshuffled |= FaceNum(old_deck[i]) != FaceNum(ui_->Round.AllPa[i]);
  EXPECT_TRUE(reshuffled);
}

TEST_F(Play5PKDeal, DealIsRefusedUntilTheNewDeckIsShuffled) {
  Open();
  Bet(1);
  Play5PK::Shared().Play_PA =
      Pk5Flow::kInit;  // the frame between the end of a round and the shuffle
  // Called directly to reach the handler in this state; a deal accepted now would use the old
  // deck.
  ui_->Fun_Btn_DEAL();
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kInit);
  Frames(1);
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kBet);
  EXPECT_TRUE(Press("Fun_Btn_DEAL"));
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kSendCard);
}

}  // namespace
}  // namespace pa
