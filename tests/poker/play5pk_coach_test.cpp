// The poker coach on the screen: the hint gives the workbench's best holds for the hand on
// the table, the trainer asks before a costlier DRAW, auto-hold sets the best hold, and every
// DRAW is counted in the coach's score.
#include <gmock/gmock.h>

#include "odds/hold_values.h"
#include "poker/card.h"
#include "poker/pk5_coach.h"
#include "poker/pk5_coach_texts.h"
#include "poker/play5pk_fixture.h"
#include "shell/coach_statistics.h"
#include "shell/hold_advice.h"
#include "shell/player_settings.h"

namespace pa {
namespace {

using Json = nlohmann::ordered_json;

// Plays seeded deals and compares the coach's hint, question, automatic hold and score with hold
// values worked out here from the same cards. One advisor, built on first use, serves the tests.
// Expected reads the round's current cards, so it has to be called while the dealt hand is on the
// table. Holds are five-bit masks in which bit p stands for place p, and PlacesOf turns them into
// the lists found in the coach's dump. The score is read back with LoadCoachStatistics.
const odds::HoldAdvisor& MachineAdvisor() {
  static const odds::HoldAdvisor advisor{odds::PokerRule{}};
  return advisor;
}

// Places come out in rising order, as the dump is compared element by element: mask 19, binary
// 10011, gives [0, 1, 4].
Json PlacesOf(int hold) {
  Json places = Json::array();
  for (int p = 0; p < 5; ++p) {
    if ((hold >> p) & 1) places.push_back(p);
  }
  return places;
}

class Play5PKCoach : public Play5PKScreen {
 protected:
  // The fixed seed gives the same deals on every run, so a failing round can be repeated.
  Play5PKCoach() : Play5PKScreen({.seed = 20260101, .advice_waits = true}) {}

  // Loads before saving so that the other player settings keep their values. The tests call it
  // before opening the screen.
  void Set(bool trainer, bool auto_hold) {
    PlayerSettings settings = PlayerSettings::Load();
    settings.trainer = trainer;
    settings.auto_hold = auto_hold;
    settings.Save();
  }

  // The workbench's 32 holds of the hand on the table, best first.
  odds::HoldValues Expected() const {
    std::array<int, 5> cards{};
    for (std::size_t p = 0; p < cards.size(); ++p) cards[p] = ui_->Round.PlayerCi[p].Index();
    // The result is dereferenced without a check, which needs five dealt cards in the round.
    return *MachineAdvisor().ValuesOf(cards);
  }

  Json Hint() const { return ui_->Coach->Dump(); }
  // Presses the HOLD buttons of the places in the mask.
  void Toggle(int mask) {
    // A press flips a hold, so the mask names the places to change and not the hold to end with.
    // The two agree only when nothing is held yet.
    for (int p = 0; p < 5; ++p) {
      if ((mask >> p) & 1) {
        ASSERT_TRUE(Press("Fun_Btn_Hold0" + std::to_string(p + 1)));
      }
    }
  }
  int HeldMask() const {
    int hold = 0;
    for (std::size_t p = 0; p < 5; ++p) hold |= ui_->Round.IsCardHold[p] ? 1 << p : 0;
    return hold;
  }

  // From a round's result to the next round's bet.
  void NextRound() {
    // A won round stops until its win is taken with SCORE; a lost one has no win to take and goes
    // on to OK.
    if (Play5PK::Shared().Play_PA == Pk5Flow::kWaitShowWin) {
      ASSERT_TRUE(Press("Fun_Btn_SCORE"));
      ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02));
    }
    ASSERT_TRUE(Press("Fun_Btn_OK"));
    if (DialogShown()) {
      ASSERT_TRUE(Press("MyBTN_OK"));  // credits topped up
    }
    ASSERT_TRUE(RunUntil(Pk5Flow::kBet));
  }

  // A hold worth less than the best, and its cost, for the hand on the table.
  std::pair<int, double> WorseHold() const {
    const odds::HoldValues values = Expected();
    // The list runs from best to worst, so the last entry is the worst hold and the cost can't be
    // negative.
    const odds::HoldValue& worse = values.back();
    return {worse.hold, values.front().Value() - worse.Value()};
  }
};

TEST_F(Play5PKCoach, HintGivesTheWorkbenchsBestHoldsForEverySeededDeal) {
  // Twelve rounds on two hands at 10 cost at most 240, so credits can't run short and interrupt
  // the loop.
  GsData::Get().MyCoins = 100000;
  Open();
  Bet(1, {2});
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // Open already leaves the screen at the bet, so the first round has nothing to finish.
    if (round > 0) {
      ASSERT_NO_FATAL_FAILURE(NextRound());
    }
    ASSERT_NO_FATAL_FAILURE(DealAndHold());
    EXPECT_TRUE(Hint().is_null()) << "nothing shown before HINT";
    ASSERT_TRUE(Press("Fun_Btn_Hint"));
    // Taken before the draw, while the cards are still those the hint was given for.
    const odds::HoldValues expected = Expected();
    const Json hint = Hint();
    ASSERT_EQ(hint["state"], "ready");
    EXPECT_EQ(hint["best"], PlacesOf(expected[0].hold));
    ASSERT_EQ(hint["holds"].size(), 3u);
    // Holds are compared rank by rank, so equal values must also be listed in the same order.
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(hint["holds"][i]["keep"], PlacesOf(expected[i].hold)) << i;
      EXPECT_EQ(hint["holds"][i]["value"], expected[i].ValueText(4)) << i;
    }
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(Shown(ui_->Coach->BestMarks[static_cast<std::size_t>(p)]),
                ((expected[0].hold >> p) & 1) != 0)
          << p;
    }
    ASSERT_NO_FATAL_FAILURE(DrawToResult());
    EXPECT_FALSE(Shown(ui_->Coach->HintPanel)) << "the hint goes with the draw";
    EXPECT_FALSE(Usable(ui_->Btn_Hint));
  }
}

TEST_F(Play5PKCoach, HintIsOnlyUsableWhileHoldsCanBeChosenAndSpeaksBothLanguages) {
  for (const bool english : {true, false}) {
    SCOPED_TRACE(english);
    Open(english);
    EXPECT_FALSE(Press("Fun_Btn_Hint"));
    Bet(1);
    ASSERT_NO_FATAL_FAILURE(DealAndHold());
    ASSERT_TRUE(Press("Fun_Btn_Hint"));
    const BilingualText& title = pk5_coach_text::kHintTitle;
    EXPECT_EQ(ui_->Coach->Txt_HintTitle->Text(), english ? title.en : title.zh);
    EXPECT_EQ(ui_->Btn_Hint->FirstLabel()->Text(),
              english ? pk5_coach_text::kHintButton.en : pk5_coach_text::kHintButton.zh);
    const std::string line = ui_->Coach->Txt_HintHolds[0]->Text();
    EXPECT_THAT(line, ::testing::EndsWith(Expected()[0].ValueText(4)));
    // The old screen has to be gone before the next language opens its own, or there would be two
    // with the same button names; the frame lets the removal take effect.
    scene_.Destroy(&ui_->Object());
    Frames(1);
  }
}

TEST_F(Play5PKCoach, TrainerAsksBeforeACostlierDrawAndChangeKeepsTheRoundOpen) {
  Set(/*trainer=*/true, /*auto_hold=*/false);
  Open();
  Bet(1);
  ASSERT_NO_FATAL_FAILURE(DealAndHold());
  const auto [worse, cost] = WorseHold();
  ASSERT_NO_FATAL_FAILURE(Toggle(worse));
  ASSERT_TRUE(Press("Fun_Btn_CHANGE_DEAL"));
  // Time enough for a draw to show if the press had started one behind the question.
  Frames(30);
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kSltHold) << "no draw before the answer";
  Json hint = Hint();
  EXPECT_EQ(hint["asking"], true);
  EXPECT_EQ(hint["chosen"], PlacesOf(worse));
  EXPECT_EQ(hint["cost"], AdviceValueText(cost));
  EXPECT_FALSE(Press("Fun_Btn_Hold01")) << "the question covers the table";

  // Change: back to the holds, with the best marked; a best hold then draws without asking.
  ASSERT_TRUE(Press("Fun_Btn_ChangeHold"));
  EXPECT_FALSE(Shown(ui_->Coach->TrainerPanel));
  EXPECT_EQ(Hint()["asking"], false);
  const int best = Expected()[0].hold;
  // Only the places where the two holds differ are pressed. From 3 (places 0 and 1) to 6 (places 1
  // and 2) the mask is 5: place 0 is released, place 2 is held and place 1 stays.
  ASSERT_NO_FATAL_FAILURE(Toggle(worse ^ best));
  ASSERT_EQ(HeldMask(), best);
  ASSERT_NO_FATAL_FAILURE(DrawToResult());
  const CoachStatistics score = LoadCoachStatistics();
  // The press that was answered with Change is not a decision: only the hold finally drawn counts,
  // and as the best one it gives nothing up.
  EXPECT_EQ(score.visit.decisions, 1);
  EXPECT_EQ(score.visit.not_best, 0);
  EXPECT_EQ(score.overall.given_up, 0);
}

TEST_F(Play5PKCoach, DrawAnywayDrawsTheChosenHoldAndCountsItsCostPerHand) {
  Set(/*trainer=*/true, /*auto_hold=*/false);
  Open();
  // Hands 1 and 2 join hand 0, so three hands share the chosen hold.
  Bet(1, {1, 2});
  ASSERT_NO_FATAL_FAILURE(DealAndHold());
  const auto [worse, cost] = WorseHold();
  ASSERT_NO_FATAL_FAILURE(Toggle(worse));
  ASSERT_TRUE(Press("Fun_Btn_CHANGE_DEAL"));
  ASSERT_TRUE(Press("Fun_Btn_DrawAnyway"));
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kChange01);
  EXPECT_EQ(HeldMask(), worse);
  EXPECT_TRUE(Hint().is_null());
  const CoachStatistics score = LoadCoachStatistics();
  EXPECT_EQ(score.visit.decisions, 1);
  EXPECT_EQ(score.visit.not_best, 1);
  EXPECT_EQ(score.visit.hands, 3);
  // given_up is kept in ten-thousandths and summed over the hands: a cost of 0.25 on three hands
  // gives 7500. The margin of 0.5 allows for rounding to a whole number.
  EXPECT_NEAR(score.visit.given_up, cost * 3 * 1e4, 0.5);
  EXPECT_EQ(score.overall.not_best, 1);
}

TEST_F(Play5PKCoach, WithoutTheTrainerACostlierHoldDrawsAtOnceAndIsStillCounted) {
  Open();
  Bet(1);
  ASSERT_NO_FATAL_FAILURE(DealAndHold());
  const int worse = WorseHold().first;
  ASSERT_NO_FATAL_FAILURE(Toggle(worse));
  ASSERT_TRUE(Press("Fun_Btn_CHANGE_DEAL"));
  // Checked with no frame in between, so the press itself must start the draw.
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kChange01);
  EXPECT_EQ(LoadCoachStatistics().visit.not_best, 1);
}

TEST_F(Play5PKCoach, AutoHoldSetsTheBestHoldAfterEachDealAndThePlayerMayChangeIt) {
  Set(/*trainer=*/false, /*auto_hold=*/true);
  GsData::Get().MyCoins = 100000;
  Open();
  Bet(1);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    if (round > 0) {
      ASSERT_NO_FATAL_FAILURE(NextRound());
    }
    ASSERT_NO_FATAL_FAILURE(DealAndHold());
    const int best = Expected()[0].hold;
    // No HOLD button has been pressed yet; the mask comes from the deal alone.
    EXPECT_EQ(HeldMask(), best);
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(ui_->Btn_Hold[static_cast<std::size_t>(p)]->FirstLabel()->Text(),
                ((best >> p) & 1) ? "HELD" : "HOLD");
    }
    ASSERT_TRUE(Press("Fun_Btn_Hold01"));
    // Button 01 is place 0, so only the lowest bit flips: a best hold of 6 becomes 7, and 3
    // becomes 2.
    EXPECT_EQ(HeldMask(), best ^ 1);
    ASSERT_NO_FATAL_FAILURE(DrawToResult());
  }
}

}  // namespace
}  // namespace pa
