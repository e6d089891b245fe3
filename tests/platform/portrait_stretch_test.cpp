/*
 * Checks how a screen laid out for one shape is spread over a taller view. PortraitFactor turns
 * the two shapes into a stretch factor, and the scene applies such a factor to the positions of
 * its parts, while growth, spread and anchor settings on single objects change how they take part.
 * Parts are placed in design units first and measured after the stretch.
 */
#include "platform/portrait_stretch.h"

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace pa {
namespace {

GameObject* Place(Scene& scene, GameObject* parent, Vec2 at, Vec2 size = {}) {
  GameObject* object = scene.CreateObject("Part", parent);
  object->SetLocalPosition(at);
  object->SetSize(size);
  return object;
}

TEST(PortraitFactorTest, GrowsTheViewToAPhonesShapeUpTo9By21) {
  const float design = 480.0f / 854;
  EXPECT_FLOAT_EQ(PortraitFactor(design, 480.0f / 854), 1);
  // A view wider than the design never shrinks the layout, so the factor stops at 1; a shape of 0
  // gives 1 too.
  EXPECT_FLOAT_EQ(PortraitFactor(design, 16.0f / 9), 1);  // turned: bars beside instead
  EXPECT_FLOAT_EQ(PortraitFactor(design, 390.0f / 844), design / (390.0f / 844));
  // 9:30 is narrower than the limit, so 9:21 is used in its place: 0.562 / 0.429 is about 1.31.
  EXPECT_FLOAT_EQ(PortraitFactor(design, 9.0f / 30), design / (9.0f / 21));
  EXPECT_FLOAT_EQ(PortraitFactor(design, 0), 1);
}

// A 480 x 854 screen (root at its centre) on a view 1.25 times as tall.
class PortraitStretchTest : public ::testing::Test {
 protected:
  void SetUp() override { root_ = Place(scene_, nullptr, {240, 427}, {480, 854}); }
  // Heights are measured from the centre line y = 427, which stays where it is.
  void Stretch() { scene_.SetStretch({427, 1.25f, {480, 854}}); }

  Scene scene_;
  GameObject* root_ = nullptr;
};

TEST_F(PortraitStretchTest, PartsMoveApartAsOnePieceEachAndKeepTheirSize) {
  GameObject* top = Place(scene_, root_, {-100, 400}, {100, 40});
  GameObject* inside = Place(scene_, top, {10, -20}, {20, 20});
  GameObject* centre = Place(scene_, root_, {0, 0});
  EXPECT_EQ(inside->WorldPosition(), (Vec2{150, 807}));  // the design layout
  Stretch();
  // 400 above the centre becomes 500, so y is 427 + 500. The part inside keeps its offset of -20
  // from its parent and lands on 907.
  EXPECT_EQ(top->WorldPosition(), (Vec2{140, 927}));
  EXPECT_EQ(inside->WorldPosition(), (Vec2{150, 907}));
  EXPECT_EQ(inside->WorldRect().size, (Vec2{20, 20}));
  EXPECT_EQ(centre->WorldPosition(), (Vec2{240, 427}));
  // The backdrop covers the whole taller view.
  EXPECT_EQ(root_->WorldRect().size, (Vec2{480, 854 * 1.25f}));
}

TEST_F(PortraitStretchTest, AGrownPartGrowsWithWhatItHoldsAndTheirTexts) {
  GameObject* hand = Place(scene_, root_, {0, -100});
  hand->SetPortraitGrowth({1.2f, 1.5f});
  GameObject* card = Place(scene_, hand, {100, 10}, {50, 70});
  card->SetPortraitGrowth({1, 2});
  EXPECT_EQ(card->WorldScale(), (Vec2{1, 1}));
  Stretch();
  const Rect rect = card->WorldRect();
  EXPECT_FLOAT_EQ(rect.center.x, 240 + 120);
  EXPECT_FLOAT_EQ(rect.center.y, 427 - 125 + 15);
  // Growth multiplies down the tree: 1.5 from the hand times 2 from the card. The width takes 1.2
  // times 1, so 50 x 70 becomes 60 x 210.
  EXPECT_FLOAT_EQ(card->WorldScale().y, 3);  // its text's size grows as its height
  EXPECT_FLOAT_EQ(rect.size.x, 60);
  EXPECT_FLOAT_EQ(rect.size.y, 210);
}

TEST_F(PortraitStretchTest, APanelSpreadsItsOwnPartsAndAnAnchoredPartMovesWithAnother) {
  GameObject* panel = Place(scene_, root_, {0, 0}, {480, 854});
  panel->SetPortraitSpread(true);
  GameObject* row = Place(scene_, panel, {0, -200});
  GameObject* ring = Place(scene_, root_, {0, 100});
  GameObject* in_ring = Place(scene_, root_, {0, 40});
  // The anchor is the height whose shift is borrowed: 100 moves to 125, so this part moves by 25
  // as well, not by the 10 its own height of 40 would give.
  in_ring->SetPortraitAnchor(100);
  Stretch();
  EXPECT_EQ(row->WorldPosition(), (Vec2{240, 427 - 250}));
  EXPECT_EQ(ring->WorldPosition().y, 427 + 125);
  EXPECT_EQ(in_ring->WorldPosition().y, 427 + 40 + 25);  // as far up as the ring moved
}

}  // namespace
}  // namespace pa
