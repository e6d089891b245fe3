/*
 * Tests how pointer presses reach buttons in a scene. A hit test picks the topmost active object
 * under the point, and PointerInput remembers the one pressed between Down and Up, tells its
 * listeners about both, and clicks only if the release lands on the same usable button. Clicks and
 * listener events go into one journal, so the tests can check their order as well.
 */
#include "platform/pointer_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/pointer_listener.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"

namespace pa {
namespace {

using ::testing::ElementsAre;

// Notes pointer events, as the press-and-hold repeat of a bet button does.
class HoldListener final : public Component, public PointerListener {
 public:
  explicit HoldListener(std::vector<std::string>& journal) : journal_(journal) {}
  std::string_view TypeName() const override { return "HoldListener"; }
  void OnPointerDown() override { journal_.push_back("down"); }
  void OnPointerUp() override { journal_.push_back("up"); }

 private:
  std::vector<std::string>& journal_;
};

class Pointer : public ::testing::Test {
 protected:
  Button* AddButton(GameObject* parent, const std::string& name, Rect rect) {
    Button* b = MakeButton(scene_, parent, name, rect, {}, name, 20);
    // The name is captured by copy because the callback outlives this call.
    b->Bind(name, [this, name] { journal_.push_back("click " + name); });
    return b;
  }

  // Declared before the scene, whose listeners hold a reference to it, so it is destroyed after
  // them. The pointer input comes last because it refers to the scene.
  std::vector<std::string> journal_;
  Scene scene_;
  PointerInput pointer_{scene_};
};

TEST_F(Pointer, HitTestingFollowsNestingActiveFlagsDrawingOrderAndModalOverlays) {
  GameObject* panel = MakeObject(scene_, nullptr, "panel", {{200, 300}, {0, 0}});
  // A child's position is relative to its parent: 200 - 100 gives x = 100. Rectangles are given as
  // centre and size, so this one spans 80 to 120.
  Button* nested = AddButton(panel, "nested", {{-100, 0}, {40, 40}});  // at (100, 300)
  Button* below = AddButton(nullptr, "below", {{400, 300}, {100, 100}});
  Button* above = AddButton(nullptr, "above", {{420, 300}, {100, 100}});  // overlaps below
  GameObject* hidden = MakeObject(scene_, nullptr, "hidden", {{0, 0}, {0, 0}});
  // This button is active itself; only its parent is switched off, and that alone must hide it
  // from the hit test.
  AddButton(hidden, "in_hidden", {{600, 600}, {50, 50}});
  hidden->SetActive(false);

  struct Case {
    Vec2 point;
    const GameObject* expected;
  };
  // Below spans x 350 to 450 and above 370 to 470. At 360 only the first is hit; at 400 both are,
  // and the one made later wins.
  const Case cases[] = {
      {{100, 300}, &nested->Object()}, {{120, 320}, &nested->Object()},  // edge is inside
      {{121, 300}, nullptr},           {{360, 300}, &below->Object()},
      {{400, 300}, &above->Object()},  {{600, 600}, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTest(scene_, c.point), c.expected) << c.point.x << "," << c.point.y;
  }

  GameObject* dialog = MakeObject(scene_, nullptr, "MsgTip", {{240, 427}, {300, 200}});
  dialog->SetModal(true);
  // Lies at (240, 377) in the scene, 50 under the dialog's centre. Children of a modal object stay
  // reachable while everything behind it is blocked.
  Button* go = AddButton(dialog, "MyBTN_GO", {{0, -50}, {80, 40}});
  EXPECT_EQ(HitTest(scene_, {100, 300}), dialog);  // far outside the box: still blocked
  EXPECT_EQ(HitTest(scene_, {240, 377}), &go->Object());
  dialog->SetActive(false);
  EXPECT_EQ(HitTest(scene_, {100, 300}), &nested->Object());
}

TEST_F(Pointer, ClickingNeedsDownAndUpOverTheSameUsableButton) {
  Button* start = AddButton(nullptr, "MyBTN_Start", {{100, 100}, {50, 50}});
  AddButton(nullptr, "MyBTN_Other", {{300, 100}, {50, 50}});
  pointer_.Down({100, 100});
  EXPECT_EQ(pointer_.Pressed(), &start->Object());
  // The pointer has moved but is still inside the button, which spans 75 to 125 both ways, so this
  // counts as a click.
  pointer_.Up({110, 90});
  pointer_.Down({100, 100});
  pointer_.Up({300, 100});  // released over another button
  pointer_.Down({300, 100});
  pointer_.Up({100, 100});
  EXPECT_THAT(journal_, ElementsAre("click MyBTN_Start"));
  EXPECT_EQ(pointer_.Pressed(), nullptr);
}

TEST_F(Pointer, ADisabledButtonSwallowsThePointerAndDoesNothing) {
  AddButton(nullptr, "under", {{100, 100}, {50, 50}});
  // Made second at the same place, so it lies on top. It must still take the hit while disabled,
  // or the press would fall through to the button under it.
  Button* disabled = AddButton(nullptr, "disabled", {{100, 100}, {50, 50}});
  disabled->SetUsable(false);
  pointer_.Down({100, 100});
  EXPECT_EQ(pointer_.Pressed(), nullptr);
  pointer_.Up({100, 100});
  EXPECT_TRUE(journal_.empty());
}

TEST_F(Pointer, PressAndHoldHearsDownAndUpEvenWhenReleasedElsewhere) {
  Button* bet = AddButton(nullptr, "MyBTN_Bet_0", {{100, 100}, {50, 50}});
  bet->Object().AddComponent<HoldListener>(journal_);
  pointer_.Down({100, 100});
  // Released far from the button: the listener still hears "up", or a repeating bet would never
  // stop, but no click follows.
  pointer_.Up({500, 500});
  pointer_.Down({100, 100});
  bet->SetUsable(false);  // switched off while held: the hold still ends, no click
  pointer_.Up({100, 100});
  // Usable again, so the third press gives the one click in the journal, after its "up".
  bet->SetUsable(true);
  pointer_.Down({100, 100});
  pointer_.Up({100, 100});
  EXPECT_THAT(journal_, ElementsAre("down", "up", "down", "up", "down", "up", "click MyBTN_Bet_0"));
}

TEST_F(Pointer, ASecondDownLetsTheHeldButtonGoFirst) {
  Button* bet = AddButton(nullptr, "MyBTN_Bet_0", {{100, 100}, {50, 50}});
  bet->Object().AddComponent<HoldListener>(journal_);
  AddButton(nullptr, "MyBTN_Start", {{300, 100}, {50, 50}});
  pointer_.Down({100, 100});
  // No Up came for the first press, so this Down has to end the hold itself. The bet button gets
  // "up" but no click.
  pointer_.Down({300, 100});
  pointer_.Up({300, 100});
  EXPECT_THAT(journal_, ElementsAre("down", "up", "click MyBTN_Start"));
}

TEST_F(Pointer, AButtonDestroyedWhileHeldIsForgotten) {
  Button* bet = AddButton(nullptr, "MyBTN_Bet_0", {{100, 100}, {50, 50}});
  bet->Object().AddComponent<HoldListener>(journal_);
  pointer_.Down({100, 100});
  scene_.Destroy(&bet->Object());
  // After this frame the input must have dropped its pointer to the destroyed button, or the Up
  // below would reach a dead object. The journal therefore ends at "down".
  scene_.RunFrame();
  EXPECT_EQ(pointer_.Pressed(), nullptr);
  pointer_.Up({100, 100});
  EXPECT_THAT(journal_, ElementsAre("down"));
}

}  // namespace
}  // namespace pa
