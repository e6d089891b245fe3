/*
 * Checks the lamp that shows one still picture while SharedFlags ShowMode is 0 and, while it is 1,
 * swaps two others and changes tint on a 0.2 s tick. The tests step a manual clock and use
 * corlorinx, which moves on once per tick, to follow the cycle.
 */
#include <gtest/gtest.h>

#include "little_mary/cs_top_light.h"
#include "little_mary/light_ring_template.h"
#include "little_mary/top_light_template.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/image.h"
#include "platform/record_set.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "poker/pk5_data.h"

namespace pa {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class TopLight : public ::testing::Test {
 protected:
  ScopedRecords records_;  // the test's own game
  TopLight() {
    RegisterLightRingResources(scene_.GetResources());
    lamp_ = BuildTopLight(scene_, nullptr, {{240, 800}, {80, 40}});
    image_ = lamp_->Img_Light;
    // This tint differs from red, green and blue, so a test can tell when the lamp has not been
    // tinted yet.
    image_->SetColor(kTemplateTint);
  }

  void Frame() {
    clock_.Advance(1.0 / 60);
    scene_.RunFrame();
  }
  // Frames until the next tick of the show cycle.
  void NextTick() {
    // The limit of 60 frames is 1 s, five times a tick. Without a tick the call simply returns,
    // and the caller's checks fail.
    const int before = lamp_->corlorinx;
    for (int frame = 0; frame < 60 && lamp_->corlorinx == before; ++frame) Frame();
  }

  static constexpr Color kTemplateTint{1, 1, 0.5f, 1};
  ManualClock clock_;
  // Only the clock is supplied; the lamp runs without a random source or settings store.
  ScopedServices services_{{&clock_, nullptr, nullptr}};
  Scene scene_;
  Cs_TopLight* lamp_ = nullptr;
  Image* image_ = nullptr;
};

TEST_F(TopLight, IdlesOnItsFirstPictureWhileTheShowIsOff) {
  for (int frame = 0; frame < 90; ++frame) {
    Frame();
    EXPECT_EQ(image_->GetSprite(), lamp_->Spr_Light[0]);
  }
  EXPECT_EQ(lamp_->showinx, 1);
  EXPECT_EQ(lamp_->corlorinx, 1);
  EXPECT_EQ(image_->GetColor(), kTemplateTint);
}

TEST_F(TopLight, ShowAlternatesThePicturesAndTintsRedGreenBlueEveryTwentyTicks) {
  SharedFlags::Get().ShowMode = 1;
  Frame();
  for (int tick = 1; tick <= 60; ++tick) {
    const double before = clock_.Elapsed();
    NextTick();
    SCOPED_TRACE(tick);
    EXPECT_NEAR(clock_.Elapsed() - before, 0.2, 1.0 / 60 + 1e-6);
    EXPECT_EQ(image_->GetSprite(), lamp_->Spr_Light[tick % 2 == 1 ? 2 : 1]);
    // The counter reads tick + 1, so the tints change when it reaches 20, 40 and 60, which are
    // ticks 19, 39 and 59. Each tint stays until the next change.
    const Color expected = tick < 19   ? kTemplateTint
                           : tick < 39 ? kRed
                           : tick < 59 ? kGreen
                                       : kBlue;
    EXPECT_EQ(image_->GetColor(), expected);
    // The counter starts at 1, so the cycle closes after 59 ticks, and then every 60.
    if (tick == 59) {
      EXPECT_EQ(lamp_->corlorinx, 0);
    }
  }
}

TEST_F(TopLight, ShowResumesFromTheStoredCountersAfterAPause) {
  SharedFlags::Get().ShowMode = 1;
  Frame();
  for (int tick = 0; tick < 5; ++tick) NextTick();
  SharedFlags::Get().ShowMode = 0;
  for (int frame = 0; frame < 60; ++frame) Frame();
  EXPECT_EQ(image_->GetSprite(), lamp_->Spr_Light[0]);
  // Five ticks from a start of 1 give 6, and the 60 paused frames add nothing.
  EXPECT_EQ(lamp_->corlorinx, 6);
  SharedFlags::Get().ShowMode = 1;
  // More than 0.2 s has passed since the last tick, so the first frame after the pause ticks at
  // once. It is the sixth tick, an even one, hence picture 1.
  Frame();
  EXPECT_EQ(lamp_->corlorinx, 7);
  EXPECT_EQ(image_->GetSprite(), lamp_->Spr_Light[1]);
}

}  // namespace
}  // namespace pa
