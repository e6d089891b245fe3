/*
 * Checks the built ring against the data tables: lamp names, spacing, symbol pictures and
 * multiplier labels. The tests only read what the fixture has set up and run no frames themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "little_mary/ring_fixture.h"
#include "platform/label.h"

namespace pa {
namespace {

// The ring's template places the lamps the send lights find by name, in running order.
TEST_F(LightRingScene, RingLampsAreNamedInBoardOrderAndNeighboursInARingOnTheScreen) {
  for (int lamp = 0; lamp < Cs_MaLiOpen::kLampCount; ++lamp) {
    SCOPED_TRACE(lamp);
    GameObject* found = scene_.Find("Light_00 (" + std::to_string(lamp) + ")");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetComponent<Image>(), ring_->Roll_Light[lamp]);
    const Vec2 here = found->WorldPosition();
    // The modulo makes the last lamp's neighbour lamp 0, so the ring must close with the same
    // spacing.
    const Vec2 next =
        ring_->Roll_Light[(lamp + 1) % Cs_MaLiOpen::kLampCount]->Object().WorldPosition();
    EXPECT_FLOAT_EQ(std::hypot(next.x - here.x, next.y - here.y), kLightRingLampPitch);
    const Rect box = found->WorldRect();
    EXPECT_GE(box.Left(), 0);
    EXPECT_LE(box.Right(), 480);
    // Each lamp carries the picture of its symbol; small lamps show it smaller.
    const GameObject* symbol = found->Children().at(0);
    const Sprite picture = symbol->GetComponent<Image>()->GetSprite();
    // The symbol table counts from 1 and the pictures from 0, so symbol 1 shows picture 0.
    EXPECT_EQ(picture.index, MaLiData01::F_Type_A[lamp] - 1);
    EXPECT_EQ(symbol->Size().x > kLightRingLampPitch * 0.7f, MaLiData01::F_Type_B[lamp] != 0);
  }
  EXPECT_EQ(ring_->Light_Tx.size(), 2u);
  EXPECT_FALSE(ring_->RunLight.IsNone());
}

TEST_F(LightRingScene, MultiplierLampsAreLabelledWithBothMultiplierTables) {
  // The first three labels belong to one table and the last three to the other, which is why 20
  // appears twice. The escape takes exactly four hex digits, so the digits after it are plain
  // text.
  const char* labels[] = {"\u00d710", "\u00d715", "\u00d720", "\u00d720", "\u00d730", "\u00d740"};
  for (int i = 0; i < Cs_MaLiOpen::kRateLampCount; ++i) {
    const Label* label = ring_->Bet_Light[i]->Object().GetComponentInChildren<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), labels[i]);
  }
}

}  // namespace
}  // namespace pa
