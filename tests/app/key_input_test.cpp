// Keys and taps act as a player's finger on the matching button would: only where that
// button is shown, usable and not covered by the open dialog.
#include "app/key_input.h"

#include <gmock/gmock.h>

#include "app/player_press.h"
#include "poker/cs_compare_ui.h"
#include "poker/pk5_data.h"
#include "poker/play5pk_fixture.h"
#include "poker/play_5pk_texts.h"
#include "poker/poker_paths.h"

namespace pa {
namespace {

class KeyInput : public Play5PKScreen {
 protected:
  PressProblem Key(const std::string& key) { return PressKey(scene_, pointer_, key); }
  PressProblem Tap(const std::string& object) { return TapAsPlayer(scene_, pointer_, object); }

  // Bets once and deals; the flow waits for holds.
  void DealByKeys() {
    ASSERT_EQ(Key("plus"), std::nullopt);
    ASSERT_EQ(Key("space"), std::nullopt);
    ASSERT_TRUE(RunUntil(Pk5Flow::kSltHold, 3));
  }
};

TEST_F(KeyInput, PlaysARoundByKeysAndTaps) {
  Play5PK& ui = Open();
  ASSERT_EQ(Key("up"), std::nullopt);
  ASSERT_EQ(Key("right"), std::nullopt);
  ASSERT_EQ(Key("minus"), std::nullopt);
  EXPECT_EQ(ui.Round.TotalBet, ui.Round.BaseBet);
  ASSERT_EQ(Key("enter"), std::nullopt);
  ASSERT_TRUE(RunUntil(Pk5Flow::kSltHold, 3));

  ASSERT_EQ(Key("1"), std::nullopt);
  ASSERT_EQ(Tap("PlayerPa[4]"), std::nullopt);
  ASSERT_EQ(Key("3"), std::nullopt);
  ASSERT_EQ(Tap("PlayerPa[2]"), std::nullopt);  // a second touch lets it go again
  EXPECT_THAT(std::vector<bool>(ui.Round.IsCardHold.begin(), ui.Round.IsCardHold.begin() + 5),
              ::testing::ElementsAre(true, false, false, false, true));
  // The HOLD button shows what is held.
  EXPECT_EQ(ui.Btn_Hold[0]->FirstLabel()->Text(), poker_text::kHeld.en);
  EXPECT_EQ(ui.Btn_Hold[2]->FirstLabel()->Text(), poker_text::kHold.en);
  EXPECT_EQ(ui.Btn_Hold[0]->OwnImage()->GetSprite().index, poker_path::kLitButton);
  EXPECT_EQ(ui.Btn_Hold[2]->OwnImage()->GetSprite().index, 0);

  ASSERT_EQ(Key("space"), std::nullopt);  // DRAW
  ASSERT_TRUE(RunUntil([] {
    return Play5PK::Shared().Play_PA == Pk5Flow::kWaitNext02 ||
           Play5PK::Shared().Play_PA == Pk5Flow::kWaitShowWin;
  }));
  if (Play5PK::Shared().Play_PA == Pk5Flow::kWaitShowWin) {
    ASSERT_EQ(Key("t"), std::nullopt);
    ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02, 10));
  }
  ASSERT_EQ(Key("space"), std::nullopt);  // OK: the next round
  ASSERT_TRUE(RunUntil(Pk5Flow::kBet, 5));
  EXPECT_EQ(ui.Btn_Hold[0]->FirstLabel()->Text(), poker_text::kHold.en);
  EXPECT_EQ(ui.Btn_Hold[0]->OwnImage()->GetSprite().index, 0);
}

TEST_F(KeyInput, DoesNothingWhereThePlayerCouldNot) {
  Play5PK& ui = Open();
  // Before the deal the HOLD buttons are dimmed: neither key nor tap holds.
  EXPECT_NE(Key("1"), std::nullopt);
  EXPECT_EQ(Tap("PlayerPa[0]"), std::nullopt);
  EXPECT_FALSE(ui.Round.IsCardHold[0]);
  EXPECT_NE(Key("space"), std::nullopt);  // no bet: DEAL is dimmed
  EXPECT_THAT(*Key("q"), ::testing::HasSubstr("no key q"));
  EXPECT_THAT(*Key("b"), ::testing::HasSubstr("does nothing"));
  EXPECT_NE(Tap("PlayerPa[x]"), std::nullopt);
  EXPECT_NE(Tap("NoSuchObject"), std::nullopt);
}

TEST_F(KeyInput, EscapeAsksToLeaveAndAnswersTheDialogWithNo) {
  Play5PK& ui = Open();
  DealByKeys();
  ASSERT_EQ(Key("escape"), std::nullopt);
  ASSERT_TRUE(Shown(&ui.Cs_Tip->Object()));
  // The dialog covers the screen: neither keys nor taps reach the cards.
  EXPECT_NE(Key("1"), std::nullopt);
  EXPECT_EQ(Tap("PlayerPa[1]"), std::nullopt);
  EXPECT_FALSE(ui.Round.IsCardHold[1]);
  ASSERT_EQ(Key("escape"), std::nullopt);
  EXPECT_FALSE(Shown(&ui.Cs_Tip->Object()));
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kSltHold);
}

TEST_F(KeyInput, SpaceAndEnterAnswerAYesNoQuestionWithNoAndAMessageWithOk) {
  Play5PK& ui = Open();
  DealByKeys();
  for (const char* key : {"space", "enter"}) {
    ASSERT_EQ(Key("escape"), std::nullopt);  // the leave question: NO / GO
    ASSERT_EQ(Key(key), std::nullopt) << key;
    EXPECT_FALSE(Shown(&ui.Cs_Tip->Object())) << key;
    EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kSltHold) << key;  // still in the round
  }
  ui.Cs_Tip->Object().SetActive(true);
  ui.Cs_Tip->SetText("note", "", "", "OK", "Nothing");
  ASSERT_EQ(Key("space"), std::nullopt);
  EXPECT_FALSE(Shown(&ui.Cs_Tip->Object()));
}

// T is "take": in the double-up it leaves with the stake. A won level is collected first
// (SCORE), and CLOSE, locked while that win is counted and the level ends, is pressed on the
// first frame it can be, before the next level's cards.
TEST_F(KeyInput, TInTheDoubleUpCollectsAWonLevelAndLeavesWithTheStake) {
  Play5PK& ui = Open();
  Bet(1);
  ArrangeDeck({{0, 2}, {1, 5}, {2, 8}, {3, 11}, {4, 13}});  // a dealt flush: 50
  ASSERT_NO_FATAL_FAILURE(DealAndHold({0, 1, 2, 3, 4}));
  ASSERT_NO_FATAL_FAILURE(DrawToResult());
  ASSERT_TRUE(Press("Fun_Btn_Compare"));
  Frames(1);
  auto* game = ui.CompareUI->GetComponentInChildren<Cs_ComPareUI>();
  ASSERT_NE(game, nullptr);
  PK5_Data::InitCard(
      Cs_ComPareUI::Shared().AllPa);  // in order: suit 1 comes first, a bet on it wins
  const auto compare_in = [](CompareFlow state) {
    return [state] { return Cs_ComPareUI::Shared().Play_PA == state; };
  };
  ASSERT_TRUE(RunUntil(compare_in(CompareFlow::kSltCompare)));
  ASSERT_TRUE(Press("BTN_Cmpare01"));
  ASSERT_TRUE(Press("BTN_DoCompare"));
  ASSERT_TRUE(RunUntil(compare_in(CompareFlow::kShowAdd)));
  ASSERT_EQ(Key("t"), std::nullopt);
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kDoAdd) << "the level's win is collected";
  ASSERT_TRUE(RunUntil([] { return Play5PK::Shared().Play_PA != Pk5Flow::kWaitShowWin; }, 5));
  // Closed in the frame the level ended: the next level's first card is 0.2 s away.
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kIni5Card);
  EXPECT_EQ(PK5_Data::Get().CompareScore, 200);
  ASSERT_TRUE(RunUntil(Pk5Flow::kWaitNext02, 10));
  EXPECT_EQ(ui.Round.WinScore, 200);
}

TEST_F(KeyInput, EscapeClosesTheHelpPanelAndArrowsTurnItsPages) {
  Open();
  ASSERT_TRUE(Press("MyBTN_Help"));
  ASSERT_NE(Pressable("MyBTN_HelpClose"), nullptr);
  EXPECT_EQ(Key("right"), std::nullopt);
  EXPECT_EQ(Key("left"), std::nullopt);
  EXPECT_NE(Key("plus"), std::nullopt);  // the panel covers BET +
  ASSERT_EQ(Key("escape"), std::nullopt);
  EXPECT_EQ(Pressable("MyBTN_HelpClose"), nullptr);
  EXPECT_EQ(Key("plus"), std::nullopt);
}

}  // namespace
}  // namespace pa
