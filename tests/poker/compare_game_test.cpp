/*
 * Plays the compare game through its buttons and frames and checks what it shows, logs and pays. A
 * level runs from kIni5Card (dealing) to kSltCompare (betting) and kCkCompare (the check); a win
 * goes on through kShowAdd, kDoAdd and kDelay to the next deal, while a loss or the fifth win ends
 * in kShowOver. The stake is kept in PK5_Data's CompareScore, the running level in
 * Cs_ComPareUI::Shared(). Open puts the deck in order, so guesses have known results; tests about
 * the shuffle itself use OpenShuffled. A press takes effect at once, but the check needs one more
 * frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio_source.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/log.h"
#include "poker/compare_dump.h"
#include "poker/compare_fixture.h"

namespace pa {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using CompareGame = testing::CompareGameFixture;

// The Num of the face an image shows, 0 for a card back.
int Shown(const Image* image) {
  const Sprite& sprite = image->GetSprite();
  // The sheet alone tells a face from a back. Sprite indexes start at 0 and Nums at 1, which
  // leaves 0 free for the back.
  return sprite.sheet == poker_path::kCards ? sprite.index + 1 : 0;
}

std::vector<int> HistoryRow(const Cs_ComPareUI& ui) {
  std::vector<int> row;
  for (const Image* card : ui.Img_Card) row.push_back(Shown(card));
  return row;
}

// The button pictures come in pairs, the plain one even and the lit one odd: bet type n has 2n - 2
// and 2n - 1, Compare 16 and 17, Close and Score share 18 and 19.
int Picture(const Button* button) { return button->OwnImage()->GetSprite().index; }

// Whole-number power, so that stakes compare exactly; exponent 0 gives 1, the case of closing
// before any level is won.
std::int64_t Power(std::int64_t base, int exponent) {
  std::int64_t value = 1;
  for (int i = 0; i < exponent; ++i) value *= base;
  return value;
}

TEST_F(CompareGame, OpensWithThePokerShuffleBacksShownAndOnlyCloseUsable) {
  std::array<CARDINFO, 52> expected{};
  {
    // The fixture's random_ has seed 5 too, so this twin makes the same draws. It is installed in
    // an inner scope so that random_ is still at its first draw when the game opens.
    Pcg32Random same(5);
    ScopedServices services({&clock_, &same, &store_, nullptr});
    PK5_Data::InitCard(expected);
    PK5_Data::RandomCard(expected);
  }
  OpenShuffled();
  for (int k = 0; k < 52; ++k) {
    const auto at = static_cast<std::size_t>(k);
    EXPECT_EQ(Cs_ComPareUI::Shared().AllPa[at].Num, expected[at].Num) << k;
  }
  EXPECT_THAT(HistoryRow(*ui_), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_EQ(Shown(ui_->Img_BigCard), 0);
  EXPECT_EQ(ui_->Img_BigCard->GetSprite(), (Sprite{std::string(poker_path::kCardBacks), 0}));
  for (Button* bet : ui_->Btn_CmpType) EXPECT_FALSE(bet->Interactable());
  EXPECT_FALSE(ui_->Btn_Compare->Interactable());
  EXPECT_FALSE(ui_->Btn_Score->Interactable());
  // An unusable button also has its caption dimmed, to an alpha of 0.3; it is back at 1 once the
  // button can be pressed.
  EXPECT_FLOAT_EQ(ui_->Btn_Score->FirstLabel()->GetColor().a, 0.3f);
  EXPECT_TRUE(ui_->Btn_Close->Interactable());
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "0");
  EXPECT_EQ(ui_->Txt_Bet->Text(), "100");
  EXPECT_EQ(ui_->Txt_Level->Text(), "Level 01");
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kIni5Card);
  EXPECT_EQ(ui_->Tip, PK5_Data::Get().Tip);
}

TEST_F(CompareGame, StateChangesAreLoggedWithTheirPrefix) {
  // Capture has to start before Open, since the change from Nothing to Ini_5Card is logged while
  // the game opens.
  Log::StartCapture();
  Open();
  RunUntil(CompareFlow::kSltCompare);
  Log::StopCapture();
  EXPECT_THAT(Log::CapturedTexts(),
              ElementsAre("Cmp:Nothing-->Ini_5Card", "Cmp:Ini_5Card-->PA_SltCompare"));
}

TEST_F(CompareGame, DealsOneHistoryCardEachTimeAFifthOfASecondIsDue) {
  Open();
  std::vector<int> dealt_at;
  for (int frame = 1; frame <= 80 && Cs_ComPareUI::Shared().Play_PA == CompareFlow::kIni5Card;
       ++frame) {
    // c_inx moves on by one with a dealt card, so a change across one frame marks the frame of the
    // deal.
    const int before = Cs_ComPareUI::Shared().c_inx;
    Frame();
    if (Cs_ComPareUI::Shared().c_inx != before) dealt_at.push_back(frame);
  }
  // Strictly more than 0.2 s after the last card: every 13th frame at 60 a second.
  EXPECT_THAT(dealt_at, ElementsAre(13, 26, 39, 52, 65));
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kSltCompare);
  EXPECT_THAT(HistoryRow(*ui_), ElementsAre(1, 2, 3, 4, 5));
  // c_inx is now the deck position after the row, which is where level 1's compare card lies.
  EXPECT_EQ(Cs_ComPareUI::Shared().c_inx, 5);
  EXPECT_EQ(Cs_ComPareUI::Shared().c_inx1, 0);
  EXPECT_TRUE(ui_->Img_SltTip->Object().ActiveSelf());
  for (Button* bet : ui_->Btn_CmpType) EXPECT_TRUE(bet->Interactable());
  EXPECT_FALSE(ui_->Btn_Compare->Interactable());  // no bet chosen yet
}

TEST_F(CompareGame, EachLevelShowsTheFiveCardsBeforeItsCompareCard) {
  Open();
  for (int level = 1; level <= 5; ++level) {
    ASSERT_TRUE(RunUntil(CompareFlow::kSltCompare));
    EXPECT_EQ(Cs_ComPareUI::Shared().Lv, level);
    // Deck positions level - 1 .. level + 3 hold Num level .. level + 4.
    EXPECT_THAT(HistoryRow(*ui_), ElementsAre(level, level + 1, level + 2, level + 3, level + 4));
    Press(BetButton(1));  // positions 0..12 are suit 1: every guess wins
    Press(ui_->Btn_Compare);
    EXPECT_EQ(Shown(ui_->Img_BigCard), level + 5);  // deck position level + 4
    // The press has already turned the card over, but the win is decided in this frame; Collect
    // asserts kShowAdd and would fail without it.
    Frame();
    Collect();
  }
}

// The next level deals its row from the first place, one card on: turned down first, the row
// never shows one card twice while it is dealt, and it ends with the card just revealed.
TEST_F(CompareGame, ANewLevelsRowIsTurnedDownBeforeItIsDealtAgain) {
  Open();
  Guess(1);
  Collect();
  ASSERT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kIni5Card);
  EXPECT_THAT(HistoryRow(*ui_), ElementsAre(0, 0, 0, 0, 0));
  while (Cs_ComPareUI::Shared().Play_PA == CompareFlow::kIni5Card) {
    Frame();
    // Several backs at once are fine, so the zeros go first; sorting then brings equal faces
    // together for adjacent_find. If the old row stayed up, level 2's first card, Num 2, would lie
    // next to the 2 from level 1.
    std::vector<int> faces = HistoryRow(*ui_);
    std::erase(faces, 0);
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(std::adjacent_find(faces.begin(), faces.end()), faces.end()) << "a card twice";
  }
  EXPECT_THAT(HistoryRow(*ui_), ElementsAre(2, 3, 4, 5, 6));  // 6: level 1's compare card
}

TEST_F(CompareGame, ChangingTheBetResetsEveryBetButtonBeforeTheNewChoiceBlinks) {
  Open();
  ASSERT_TRUE(RunUntil(CompareFlow::kSltCompare));
  Press(BetButton(5));
  EXPECT_EQ(Cs_ComPareUI::Shared().c_type, 5);
  EXPECT_TRUE(ui_->Btn_Compare->Interactable());
  EXPECT_FLOAT_EQ(ui_->Btn_Compare->FirstLabel()->GetColor().a, 1.0f);
  std::vector<int> blink;
  for (int i = 0; i < 40; ++i) {
    Frame();
    // Keeps changes of picture only, so the list shows the order of the blink and not its length
    // in frames.
    if (blink.empty() || blink.back() != Picture(BetButton(5)))
      blink.push_back(Picture(BetButton(5)));
  }
  EXPECT_THAT(blink, ElementsAre(8, 9, 8, 9));  // a step every 10 frames, from phase 0
  EXPECT_THAT(Picture(ui_->Btn_Compare), ::testing::AnyOf(16, 17));

  Press(BetButton(2));
  EXPECT_EQ(Cs_ComPareUI::Shared().c_type, 2);
  EXPECT_EQ(ui_->_frame, 0);
  // Bet 5 was last seen on its lit picture, 9, so finding 8 here shows that the new choice reset
  // it. Bet 2 stands at 2 because its own blink starts from phase 0.
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(Picture(ui_->Btn_CmpType[static_cast<std::size_t>(k)]), 2 * k) << k;
    EXPECT_TRUE(ui_->Btn_CmpType[static_cast<std::size_t>(k)]->Interactable()) << k;
  }
}

TEST_F(CompareGame, PressesOutsideTheirStateDoNothing) {
  Open();
  // The handlers are called directly here and below, because Press asserts that a button is
  // visible and usable and would fail before the handler's own state check is reached.
  ui_->BTN_Cmpare03();  // still dealing
  EXPECT_EQ(Cs_ComPareUI::Shared().c_type, 0);
  ASSERT_TRUE(RunUntil(CompareFlow::kSltCompare));
  ui_->BTN_DoCompare();  // no bet chosen
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kSltCompare);
  // Bet types run from 1 to 8; the numbers just outside that range must leave c_type at 0.
  ui_->BTN_SltCmpare(9);  // no such bet type
  ui_->BTN_SltCmpare(0);
  EXPECT_EQ(Cs_ComPareUI::Shared().c_type, 0);
  Press(BetButton(1));
  Press(ui_->Btn_Compare);
  ui_->BTN_Cmpare02();  // the card is out
  EXPECT_EQ(Cs_ComPareUI::Shared().c_type, 1);
}

TEST_F(CompareGame, CompareRevealsHighlightsTheBetAndLocksCloseUntilTheLevelEnds) {
  Open();
  ASSERT_TRUE(RunUntil(CompareFlow::kSltCompare));
  EXPECT_TRUE(ui_->Btn_Close->Interactable());  // usable during the selection
  Press(BetButton(3));
  Press(ui_->Btn_Compare);
  EXPECT_FALSE(ui_->Img_SltTip->Object().ActiveSelf());
  EXPECT_EQ(Picture(ui_->Btn_Compare), 16);
  EXPECT_FALSE(ui_->Btn_Compare->Interactable());
  EXPECT_EQ(Picture(BetButton(3)), 5);
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kCkCompare);
  EXPECT_FALSE(ui_->Btn_Close->Interactable());
  // Swapped in between the press and the check, while the flow is still kCkCompare. Suit 3 matches
  // bet 3 and pays four times the stake: 4 * 100 = 400.
  Cs_ComPareUI::Shared().AllPa[5] =
      test::CardRecord(12, 3);  // the revealed card decides the check of the next frame
  Frame();
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowAdd);
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "400");
  EXPECT_TRUE(ui_->Btn_Score->Interactable());
  EXPECT_FALSE(ui_->Btn_Close->Interactable());  // a won level must be collected
  EXPECT_THAT(scene_.Audio().StartedClips(), Contains(std::string(poker_path::kClipWin)));
  Press(ui_->Btn_Score);
  // RunUntil tests the state before it runs a frame, so kDoAdd, entered by the press itself, is
  // caught without being passed over.
  for (const CompareFlow state : {CompareFlow::kDoAdd, CompareFlow::kDelay}) {
    ASSERT_TRUE(RunUntil(state));
    EXPECT_FALSE(ui_->Btn_Close->Interactable()) << StateName(state);
  }
  ASSERT_TRUE(RunUntil(CompareFlow::kIni5Card));
  EXPECT_TRUE(ui_->Btn_Close->Interactable());
  EXPECT_EQ(ui_->Txt_Level->Text(), "Level 02");
  EXPECT_EQ(Cs_ComPareUI::Shared().c_type, 0);
  EXPECT_EQ(Cs_ComPareUI::Shared().c_inx, 1);  // level 2 deals from position 1
  EXPECT_EQ(Shown(ui_->Img_BigCard), 0);
}

TEST_F(CompareGame, CountUpOfANetWinOf200TakesTwentyFramesAndEndsAtTheGrossWin) {
  Open();
  Cs_ComPareUI::Shared().AllPa[5] = test::CardRecord(9, 2);
  Guess(5);  // big
  // The gross win, three times the stake of 100. Collecting takes the stake off again and leaves
  // 200 to count up, which ends with a stake of 100 + 200 = 300.
  EXPECT_EQ(Cs_ComPareUI::Shared().Cmp_WinScore, 300);
  Press(ui_->Btn_Score);
  EXPECT_EQ(Cs_ComPareUI::Shared().Cmp_WinScore, 200);
  EXPECT_EQ(Cs_ComPareUI::Shared().NeedAddScore, 200);
  EXPECT_EQ(Picture(ui_->Btn_Score), 18);
  EXPECT_FALSE(ui_->Btn_Score->Interactable());
  // Clears the clips started so far, the winning sound among them, so that the check at the end
  // sees those of the count-up alone.
  scene_.Audio().TakeStartedClips();
  std::vector<std::int64_t> left;
  while (Cs_ComPareUI::Shared().Play_PA == CompareFlow::kDoAdd) {
    Frame();
    left.push_back(Cs_ComPareUI::Shared().NeedAddScore);
  }
  ASSERT_EQ(left.size(), 20u);
  // The steps shrink with the rest: four of 31 bring 200 down to 76, one of 11 makes 65, five more
  // frames reach 10, and the last ten frames take it to 0.
  EXPECT_THAT(std::vector<std::int64_t>(left.begin(), left.begin() + 5),
              ElementsAre(169, 138, 107, 76, 65));
  EXPECT_EQ(left[9], 10);
  EXPECT_EQ(left.back(), 0);
  EXPECT_EQ(PK5_Data::Get().CompareScore, 300);
  EXPECT_EQ(ui_->Txt_Bet->Text(), "300");
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "0");
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kDelay);
  EXPECT_THAT(scene_.Audio().StartedClips(), ElementsAre(std::string(poker_path::kClipAddCoin)));
  EXPECT_FALSE(ui_->Sound_Audio1->IsPlaying());
}

// Level 1's compare card is Num 6 of suit 1, so bet 2 misses. Unlike a win, a loss leaves Close
// usable and blinking, as there is nothing to collect.
TEST_F(CompareGame, ALostGuessZeroesTheStakeAndHandsNothingBack) {
  Open();
  Guess(2);  // suit 2 on a card of suit 1
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowOver);
  EXPECT_EQ(PK5_Data::Get().CompareScore, 0);
  EXPECT_EQ(ui_->Txt_Bet->Text(), "0");
  EXPECT_EQ(ui_->Txt_WinScore->Text(), "0");
  EXPECT_FALSE(ui_->Btn_Score->Interactable());
  EXPECT_TRUE(ui_->Btn_Close->Interactable());
  EXPECT_THAT(scene_.Audio().StartedClips(), Contains(std::string(poker_path::kClipLose)));
  std::vector<int> blink;
  for (int i = 0; i < 30; ++i) {
    Frame();
    if (blink.empty() || blink.back() != Picture(ui_->Btn_Close))
      blink.push_back(Picture(ui_->Btn_Close));
  }
  EXPECT_THAT(blink, ElementsAre(18, 19, 18));
  Press(ui_->Btn_Close);
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kCompareOk);
  EXPECT_EQ(PK5_Data::Get().CompareScore, 0);
}

// The suit is right, but 4 * 0 pays 0, and a win of 0 is treated as a loss: the flow goes to
// kShowOver instead of kShowAdd.
TEST_F(CompareGame, AStakeOfZeroLosesEveryGuess) {
  PK5_Data::Get().CompareScore = 0;
  Open();
  Guess(1);  // the right suit
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowOver);
  EXPECT_EQ(Cs_ComPareUI::Shared().Cmp_WinScore, 0);
}

// The parameter is the number of levels won before closing.
class CompareTake : public CompareGame, public ::testing::WithParamInterface<int> {};

TEST_P(CompareTake, ClosingAfterWonLevelsHandsBackTheirStake) {
  const int levels = GetParam();
  Open();
  for (int level = 1; level <= levels; ++level) {
    Guess(1);
    Collect();
  }
  // There is no sixth selection: after the fifth win the flow stays in kShowOver with the bonus
  // dialog up. The dialog is drawn above the game, so it is put away before Close is pressed.
  ASSERT_TRUE(RunUntil(levels < 5 ? CompareFlow::kSltCompare : CompareFlow::kShowOver));
  if (levels == 5) dialog_->MyBTN_OK();
  Log::StartCapture();
  Press(ui_->Btn_Close);
  Log::StopCapture();
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kCompareOk);
  EXPECT_TRUE(Log::CapturedTexts().empty());  // set directly, without a log line
  // A won suit bet multiplies the stake by 4: no level leaves 100, two levels give 1600, and five
  // give 102400 plus the bonus, 602400.
  EXPECT_EQ(PK5_Data::Get().CompareScore, 100 * Power(4, levels) + (levels == 5 ? 500000 : 0));
  EXPECT_EQ(FindCompareGame(scene_), nullptr);
  // The flow is shared state that outlives the screen object, so it is noted before the frame
  // after which the container must be empty.
  const CompareFlow flow = Cs_ComPareUI::Shared().Play_PA;
  Frame();
  EXPECT_TRUE(container_->Children().empty());
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, flow);  // the static flow keeps its last value
}

// Range leaves out its end, so the runs are 0 to 5 levels.
INSTANTIATE_TEST_SUITE_P(Levels, CompareTake, ::testing::Range(0, 6));

TEST_F(CompareGame, WinningTheFifthLevelAddsTheBonusAndShowsItsDialog) {
  Open();
  for (int level = 1; level <= 5; ++level) {
    Guess(1);
    Collect();
  }
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowOver);
  // The level has already moved past the last one, though no sixth row is dealt.
  EXPECT_EQ(Cs_ComPareUI::Shared().Lv, 6);
  EXPECT_EQ(PK5_Data::Get().CompareScore, 100 * Power(4, 5) + 500000);
  EXPECT_EQ(ui_->Txt_Bet->Text(), "602400");
  EXPECT_TRUE(ui_->Btn_Close->Interactable());
  ASSERT_EQ(ui_->Cs_Tip, dialog_);
  EXPECT_TRUE(dialog_->Object().ActiveSelf());
  EXPECT_EQ(dialog_->Tx_Note->Text(), "Level 5 Pass !\n\n+ 500000 Points\n\nWin：602400");
  EXPECT_EQ(dialog_->Tx_OK->Text(), "OK");
  EXPECT_TRUE(dialog_->Btn_OK->ActiveSelf());
  EXPECT_FALSE(dialog_->Btn_GO->ActiveSelf());
  EXPECT_FALSE(dialog_->Btn_NO->ActiveSelf());
  EXPECT_EQ(dialog_->Go_Mode, "Nothing");

  Press(dialog_->Btn_OK->GetComponent<Button>());  // above the game, so it can be pressed
  EXPECT_FALSE(dialog_->Object().ActiveSelf());
  // Two seconds of frames, to show that no timer moves the flow on after the dialog has gone.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(Cs_ComPareUI::Shared().Play_PA, CompareFlow::kShowOver);  // waits on Close
  Press(ui_->Btn_Close);
  EXPECT_EQ(Play5PK::Shared().Play_PA, Pk5Flow::kCompareOk);
  EXPECT_EQ(PK5_Data::Get().CompareScore, 602400);
}

TEST_F(CompareGame, ChineseTemplateAndTextsFollowTheLanguage) {
  // Open's argument picks just the template. The language mode, which SetUp put at 1, is a
  // separate setting, so both have to change for a game wholly in Chinese.
  GsData::Get().LanguageMode = 0;
  Open(/*english=*/false);
  EXPECT_EQ(ui_->Txt_Level->Text(), "第 01 關");
  EXPECT_EQ(ui_->Btn_Close->FirstLabel()->Text(), "離開");
  EXPECT_EQ(BetButton(5)->FirstLabel()->Text(), "大 x3");
  for (int level = 1; level <= 5; ++level) {
    Guess(1);
    Collect();
  }
  EXPECT_EQ(dialog_->Tx_Note->Text(), "恭喜過5關挑戰成功!\n\n+ 500000 點\n\n合計：602400");
  EXPECT_EQ(dialog_->Tx_OK->Text(), "確認");
}

TEST_F(CompareGame, TheEnglishTemplateHasEnglishCaptions) {
  Open();
  EXPECT_EQ(ui_->Btn_Close->FirstLabel()->Text(), "CLOSE");
  EXPECT_EQ(BetButton(6)->FirstLabel()->Text(), "SMALL x3");
  // Ten pairs of pictures: eight for the bets, one for Compare and one shared by Close and Score.
  EXPECT_EQ(ui_->Sprite_Btn.size(), 20u);
  EXPECT_EQ(Picture(ui_->Btn_Close), 18);
}

TEST_F(CompareGame, TheShuffleIsThePokerShuffleSoItsSteeringFiresHereToo) {
  // Set before the game opens, because the shuffle takes place in its first frame.
  PK5_Data::Get().WinType_Cnt[5] = 20;  // a flush is due
  Log::StartCapture();
  OpenShuffled();
  Log::StopCapture();
  EXPECT_THAT(Log::CapturedTexts(), Contains("AI Pa5 !!"));
  // The next flush threshold is drawn anew within 20 to 29.
  EXPECT_GE(PK5_Data::Get().Next_Pa5, 20);
  EXPECT_LT(PK5_Data::Get().Next_Pa5, 30);
  std::vector<int> nums;
  for (const CARDINFO& card : Cs_ComPareUI::Shared().AllPa) nums.push_back(card.Num);
  // The shuffled order is not known here, so the Nums are sorted and matched with 1 to 52; a card
  // lost or doubled by the steering would show as a gap or a repeat.
  std::sort(nums.begin(), nums.end());
  std::vector<int> all(52);
  for (int i = 0; i < 52; ++i) all[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_THAT(nums, ElementsAreArray(all));  // still one whole deck
}

}  // namespace
}  // namespace pa
