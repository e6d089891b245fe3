/*
 * Draws small scenes with the real renderer into an offscreen target and reads pixels back to
 * check dimming, gradients, visibility and stacking. Each test builds its objects over a black
 * backdrop, draws, samples, and often changes a property and draws again with the same renderer.
 * That way the tests also show that a change reaches a picture already drawn once.
 */
#include "sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl_test_support.h"
#include "shell/text_gradient.h"

namespace pa {
namespace {

// A 480 x 854 scene drawn at its design size, so design (x, y) is pixel (x, 854 - y).
class SceneRendererTest : public test::SdlTest {
 protected:
  void SetUp() override {
    test::SdlTest::SetUp();
    // An opaque black ground makes expected values simple: whatever light a pixel has comes from
    // what the test put there.
    MakeImage(scene_, nullptr, "Backdrop", {{240, 427}, {480, 854}})->SetColor({0, 0, 0, 1});
  }

  void Draw() {
    drawing_.Draw(scene_, camera_);
    // SDL may hold drawing commands back in a queue; presenting flushes them, so the pixels read
    // afterwards are those of the finished frame.
    SDL_RenderPresent(target_.Renderer());
  }

  // The brightest pixel in a design rect, and the sums of red and of blue there.
  struct Ink {
    int brightest = 0;
    long red = 0;
    long blue = 0;
  };
  // Design y grows upwards and pixel y downwards, so the scan starts at the top edge. A rect
  // centred at (240, 427) of size 200 x 60 has its top at 457 and covers pixel rows 397 to 456 and
  // columns 140 to 339.
  Ink InkIn(const Rect& design) const {
    Ink ink;
    for (int y = static_cast<int>(854 - design.Top()); y < static_cast<int>(854 - design.Bottom());
         ++y) {
      for (int x = static_cast<int>(design.Left()); x < static_cast<int>(design.Right()); ++x) {
        const SDL_Color c = target_.PixelAt(x, y);
        ink.brightest = std::max(ink.brightest, (c.r + c.g + c.b) / 3);
        ink.red += c.r;
        ink.blue += c.b;
      }
    }
    return ink;
  }

  Scene scene_;
  Camera camera_;
  OffscreenTarget target_{480, 854};
  FontSet fonts_{std::make_unique<FontconfigFontSource>()};
  // Built from the target's renderer and the fonts, so it must stay declared after both; it is
  // then also destroyed before them.
  SceneRenderer drawing_{target_.Renderer(), fonts_};
};

TEST_F(SceneRendererTest, DisabledButtonShowsItsCaptionDimmed) {
  Button* button = MakeButton(scene_, nullptr, "Btn", {{240, 427}, {200, 60}}, {}, "START", 32);
  // With the button's own image black, the brightest pixel in its rect comes from the caption.
  button->OwnImage()->SetColor({0, 0, 0, 1});
  const Rect caption{{240, 427}, {200, 60}};
  Draw();
  const int usable = InkIn(caption).brightest;
  button->SetUsable(false);
  Draw();
  const int disabled = InkIn(caption).brightest;
  EXPECT_GT(usable, 200);
  // Alpha 0.3 gives 0.3 of the caption's light, about 0.58 of its sRGB value over black.
  EXPECT_NEAR(disabled, usable * 0.58, 20) << "the caption is drawn at 0.3 of its light";
  button->SetUsable(true);
  Draw();
  // Exact equality: enabling again must leave no trace of the dimming.
  EXPECT_EQ(InkIn(caption).brightest, usable);
}

TEST_F(SceneRendererTest, GradientModifierColoursTheGlyphsTopToBottom) {
  Label* label = MakeLabel(scene_, nullptr, "Title", {{240, 600}, {400, 100}}, "WIN", 80);
  auto* gradient = label->Object().AddComponent<TextGradient>();
  gradient->topColor = {255, 0, 0, 255};
  gradient->bottomColor = {0, 0, 255, 255};
  // The colours are assigned after the component was added, so the label is marked to have its
  // mesh built with them.
  label->MarkMeshDirty();
  Draw();
  // The capitals' ink runs from about y 642 down to the baseline at 584.
  const Ink upper = InkIn({{240, 634}, {400, 12}});
  // Design y 586 to 598, just above the baseline, which is pixel rows 256 to 267.
  const Ink lower = InkIn({{240, 592}, {400, 12}});
  EXPECT_GT(upper.red, 2 * upper.blue);
  EXPECT_GT(lower.blue, 2 * lower.red);
}

TEST_F(SceneRendererTest, ImagesFollowTheirEnabledFlagColourAndAlpha) {
  Image* image = MakeImage(scene_, nullptr, "Panel", {{100, 100}, {50, 50}});
  image->SetColor({0, 1, 0, 1});
  Draw();
  // Design (100, 100), the panel's centre, is pixel (100, 854 - 100).
  EXPECT_EQ(target_.PixelAt(100, 754).g, 255);
  image->SetAlpha(0.5f);
  Draw();
  // Half of 255 over black, a blend of the stored values. The caption's 0.3 above is a share of
  // light instead, so the two expectations can't be worked out the same way.
  EXPECT_NEAR(target_.PixelAt(100, 754).g, 128, 2);
  image->SetEnabled(false);
  Draw();
  EXPECT_EQ(target_.PixelAt(100, 754).g, 0);
  // Switched on again first, so that the next dark pixel is due to the inactive object alone.
  image->SetEnabled(true);
  image->Object().SetActive(false);
  Draw();
  EXPECT_EQ(target_.PixelAt(100, 754).g, 0);
}

TEST_F(SceneRendererTest, ModalDialogIsDrawnAboveTheScreen) {
  MakeImage(scene_, nullptr, "Screen", {{240, 427}, {480, 854}})->SetColor({1, 0, 0, 1});
  Image* shade = MakeImage(scene_, nullptr, "Dialog", {{240, 427}, {480, 854}});
  shade->SetColor({0, 0, 1, 1});
  shade->Object().SetModal(true);
  Draw();
  // Both images fill the screen, so the centre pixel alone tells which is on top.
  EXPECT_EQ(target_.PixelAt(240, 427).b, 255);
  EXPECT_EQ(target_.PixelAt(240, 427).r, 0);
}

}  // namespace
}  // namespace pa
