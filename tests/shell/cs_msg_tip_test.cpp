/*
 * Builds the message dialog over a small screen and presses its buttons through a PointerInput,
 * then reads what the press did to the flows of the Little Mary and poker machines. SetText
 * chooses the visible buttons and stores a mode; a later press combines that mode with the button
 * to decide whether a flow moves, and hides the dialog. Both flows are shared state outliving a
 * single dialog, so they are put back to known values before a press is judged. The layout test
 * needs neither flow nor pointer and measures the built rectangles for two design sizes.
 */
#include "shell/cs_msg_tip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <tuple>

#include "app/game_content.h"
#include "little_mary/cs_play_ma_li_ui.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/pointer_input.h"
#include "platform/record_set.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "poker/play_5pk.h"
#include "shell/message_dialog_template.h"

namespace pa {
namespace {

// A marker for the expected column, kept apart from the real state names so that a row saying "no
// change" cannot be mistaken for a state.
constexpr const char* kUntouched = "PA_Untouched";
// The dialog never moves the poker flow back to its first state.
constexpr Pk5Flow kPokerUntouched = Pk5Flow::kNothing;

// The Little Mary flow by name; kUntouched while no mode has moved it.
std::string LittleMaryFlow() {
  const MaLiFlow flow = Cs_PlayMaLi_UI::Shared().Play_Pa;
  return flow == MaLiFlow::kNone ? kUntouched : std::string(StateName(flow));
}

// A screen with one button of its own under the dialog, both as the templates build them.
class MessageDialog : public ::testing::Test {
 protected:
  // Declared before the scene, so it is set up first and torn down last, after the objects built
  // during the test are gone.
  ScopedRecords records_;  // the test's own game
  void SetUp() override {
    // The flows are shared, so a value left by an earlier test would look like the effect of a
    // press in this one.
    Cs_PlayMaLi_UI::Shared().Play_Pa = MaLiFlow::kNone;
    Play5PK::Shared().Play_PA = kPokerUntouched;
    RegisterGameResources(scene_.GetResources());  // the machines' panel modes
    screen_ = MakeObject(scene_, nullptr, "Screen", {{240, 427}, kPortraitDesign});
    // This spot has to stay clear of the OK button: the modal test taps it with the dialog open
    // and expects the dialog to remain.
    behind_ = MakeButton(scene_, screen_, "Behind", {{0, -150}, {200, 100}}, {}, "", 20);
    behind_->Bind("MyBTN_Behind", [this] { ++behind_clicks_; });
    tip_ = BuildMessageDialog(scene_, screen_, kPortraitDesign);
  }

  // Opens the dialog as every caller does: activate, then SetText.
  void Open(const std::string& no, const std::string& go, const std::string& ok,
            const std::string& mode) {
    tip_->Object().SetActive(true);
    tip_->SetText("Back To Menu?", no, go, ok, mode);
  }

  // Presses a button the way a player does, at its centre.
  void Tap(const GameObject* button) {
    // The position is read once, before the press, so Down and Up land on the same point even if
    // the press hides or moves the button.
    const Vec2 at = button->WorldPosition();
    pointer_.Down(at);
    pointer_.Up(at);
  }

  bool Shown() const { return tip_->Object().ActiveInHierarchy(); }

  Scene scene_;
  // Built from scene_, so it must stay declared after it; members are initialised in the order of
  // declaration.
  PointerInput pointer_{scene_};
  GameObject* screen_ = nullptr;
  Button* behind_ = nullptr;
  int behind_clicks_ = 0;
  Cs_MsgTip* tip_ = nullptr;
};

TEST_F(MessageDialog, StartsHiddenAsAModalOverlayWithItsButtonsHiddenAndBoundByHandler) {
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(tip_->Object().IsModal());
  EXPECT_EQ(tip_->Go_Mode, "");
  // Pairs each public button field with the handler name it must carry, so two swapped fields
  // would fail here.
  const std::array<std::pair<GameObject*, const char*>, 3> buttons = {
      {{tip_->Btn_GO, "MyBTN_GO"}, {tip_->Btn_OK, "MyBTN_OK"}, {tip_->Btn_NO, "MyBTN_NO"}}};
  for (const auto& [button, handler] : buttons) {
    EXPECT_FALSE(button->ActiveSelf()) << handler;
    EXPECT_EQ(button->GetComponent<Button>()->Handler(), handler);
  }
  // Compares pointers, not texts: the caption written through Tx_GO has to be the very label the
  // button shows.
  EXPECT_EQ(tip_->Tx_GO, tip_->Btn_GO->GetComponent<Button>()->FirstLabel());
}

// Which buttons a SetText shows: exactly those that got a caption.
TEST_F(MessageDialog, SetTextShowsExactlyTheButtonsWithACaption) {
  struct Case {
    const char* no;
    const char* go;
    const char* ok;
    bool no_shown, go_shown, ok_shown;
  };
  const Case cases[] = {
      {"", "", "OK", false, false, true},
      {"No", "Yes", "", true, true, false},
      {"否", "是", "確認", true, true, true},
      {"", "", "", false, false, false},
  };
  for (const Case& c : cases) {
    // The dialog is not closed between cases, so the last row also proves that buttons shown by
    // the row before it are hidden again.
    Open(c.no, c.go, c.ok, "Nothing");
    SCOPED_TRACE(std::string(c.no) + "/" + c.go + "/" + c.ok);
    EXPECT_EQ(tip_->Btn_NO->ActiveSelf(), c.no_shown);
    EXPECT_EQ(tip_->Btn_GO->ActiveSelf(), c.go_shown);
    EXPECT_EQ(tip_->Btn_OK->ActiveSelf(), c.ok_shown);
    for (const auto& [shown, label, caption] :
         {std::tuple{c.no_shown, tip_->Tx_NO, c.no}, std::tuple{c.go_shown, tip_->Tx_GO, c.go},
          std::tuple{c.ok_shown, tip_->Tx_OK, c.ok}}) {
      // A hidden button's label is not compared, since an empty caption leaves the earlier text in
      // it.
      if (shown) {
        EXPECT_EQ(label->Text(), caption);
      }
    }
  }
}

TEST_F(MessageDialog, SetTextFillsTheNoteClearsTheSecondTextAndLeavesActivationToTheCaller) {
  // Put there so that the empty text expected below shows a real clearing and not just the initial
  // state.
  tip_->Tx_NoteLeft->SetText("left over");
  // Called without activating the object first, which is why the dialog is still hidden afterwards
  // although its texts and mode are set.
  tip_->SetText("+ 300 \n\n$：1300", "", "", "OK", "Nothing");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(tip_->Tx_Note->Text(), "+ 300 \n\n$：1300");
  EXPECT_EQ(tip_->Tx_NoteLeft->Text(), "");
  EXPECT_EQ(tip_->Go_Mode, "Nothing");
}

TEST_F(MessageDialog, AnEmptyCaptionHidesItsButtonButKeepsTheOldText) {
  Open("No", "Yes", "", "GoLobby");
  // Go and No get empty captions here, so their labels still hold "Yes" and "No" from the first
  // call while the buttons are hidden.
  Open("", "", "OK", "Nothing");
  EXPECT_FALSE(tip_->Btn_GO->ActiveSelf());
  EXPECT_EQ(tip_->Tx_GO->Text(), "Yes");
  EXPECT_EQ(tip_->Tx_NO->Text(), "No");
  Open("否", "是", "", "GoLobby");  // showing it again takes the new caption
  EXPECT_EQ(tip_->Tx_GO->Text(), "是");
}

// Every mode against every button: what it does to the two machines' flows, and that each
// press hides the dialog.
TEST_F(MessageDialog, EachPressActsOnTheModeThenCloses) {
  // The values index the button array in the loop below, so both must keep the order GO, OK, NO.
  enum Which { kGo, kOk, kNo };
  struct Case {
    const char* mode;
    Which button;
    const char* little_mary;  // the flows afterwards
    Pk5Flow poker;
  };
  const char* u = kUntouched;
  const Pk5Flow pu = kPokerUntouched;
  // Three rows move a flow: ShowAD with OK, GoLobby with GO and 5PKGoLobby with GO. The last two
  // rows show that a mode is matched by exact case, as "goLobby" and "showad" do nothing.
  const Case cases[] = {
      {"ShowAD", kGo, u, pu},
      {"ShowAD", kOk, "PA_Ads_cnt01", pu},
      {"ShowAD", kNo, u, pu},
      {"GoLobby", kGo, "PA_GoLobby", pu},
      {"GoLobby", kOk, u, pu},
      {"GoLobby", kNo, u, pu},
      {"5PKGoLobby", kGo, u, Pk5Flow::kGoLobby},
      {"5PKGoLobby", kOk, u, pu},
      {"5PKGoLobby", kNo, u, pu},
      {"AdsPoint", kGo, u, pu},
      {"AdsPoint", kOk, u, pu},
      {"AdsPoint", kNo, u, pu},
      {"Nothing", kGo, u, pu},
      {"Nothing", kOk, u, pu},
      {"", kGo, u, pu},
      {"", kOk, u, pu},
      {"goLobby", kGo, u, pu},
      {"showad", kOk, u, pu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " button " + std::to_string(c.button));
    // Without this reset the PA_Ads_cnt01 set by the second row would still be there for the
    // third, which expects no change.
    Cs_PlayMaLi_UI::Shared().Play_Pa = MaLiFlow::kNone;
    Play5PK::Shared().Play_PA = kPokerUntouched;
    // All three captions are filled so that whichever button the row names is visible and can be
    // tapped; the previous press hid the dialog, so it is opened anew.
    Open("No", "Yes", "OK", c.mode);
    Tap(std::array{tip_->Btn_GO, tip_->Btn_OK, tip_->Btn_NO}[c.button]);
    EXPECT_EQ(LittleMaryFlow(), c.little_mary);
    EXPECT_EQ(Play5PK::Shared().Play_PA, c.poker);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(MessageDialog, WhileShownItTakesEveryPointerAimedAtTheScreenBelow) {
  // Proves the button can be reached at this point, so the unchanged count later is due to the
  // dialog and not to a missed tap.
  Tap(&behind_->Object());
  EXPECT_EQ(behind_clicks_, 1);
  Open("", "", "OK", "Nothing");
  Tap(&behind_->Object());
  EXPECT_EQ(behind_clicks_, 1);
  EXPECT_TRUE(Shown());
  Tap(tip_->Btn_OK);
  EXPECT_FALSE(Shown());
}

TEST_F(MessageDialog, ASecondSetTextWhileOpenReplacesMessageAndMode) {
  Open("No", "Yes", "", "GoLobby");
  // Replaces a question that led to the lobby by a plain notice. Had the old mode or GO button
  // survived, pressing on could still leave the game.
  tip_->SetText("Get Free Chips !\n\n+ 300 Points", "", "", "OK", "Nothing");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(tip_->Go_Mode, "Nothing");
  EXPECT_FALSE(tip_->Btn_GO->ActiveSelf());
}

// Both design sizes: the overlay covers the screen and the three buttons sit apart inside it.
TEST(MessageDialogLayout, CoversTheDesignSizeWithTheButtonsApartInsideIt) {
  for (const Vec2 design : {kPortraitDesign, kPokerDesign}) {
    Scene scene;
    // Centred at half the design size, which puts the screen's lower left corner at the origin.
    GameObject* screen =
        MakeObject(scene, nullptr, "Screen", {{design.x / 2, design.y / 2}, design});
    Cs_MsgTip* tip = BuildMessageDialog(scene, screen, design);
    EXPECT_EQ(tip->Object().Size(), design);
    const Rect whole = screen->WorldRect();
    // Empty for the first button, which has no left neighbour, and fresh for each design size.
    std::optional<float> last_right;
    // Listed from left to right as laid out; another order would fail the comparison of edges.
    for (const GameObject* button : {tip->Btn_GO, tip->Btn_OK, tip->Btn_NO}) {
      const Rect r = button->WorldRect();
      // Two opposite corners are enough, because a rectangle with upright sides lies inside
      // another when both of them do.
      EXPECT_TRUE(whole.Contains({r.Left(), r.Bottom()}) && whole.Contains({r.Right(), r.Top()}));
      if (last_right) {
        EXPECT_LT(*last_right, r.Left());
      }
      last_right = r.Right();
    }
  }
}

}  // namespace
}  // namespace pa
