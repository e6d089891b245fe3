// How the window sets a label's text in its box: shrunk a little, or wrapped where the box is
// tall, each line inside the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "sdl/draw_log.h"
#include "sdl/font_set.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/offscreen_target.h"
#include "sdl/scene_renderer.h"
#include "sdl_test_support.h"

namespace pa {
namespace {

// A 480 x 854 scene drawn at its design size.
class TextPainterTest : public test::SdlTest {
 protected:
  DrawLog::Text Draw(const std::string& text, Vec2 box, int size) {
    Scene scene;
    MakeLabel(scene, nullptr, "Text", {{240, 427}, box}, text, size);
    log_.Clear();
    drawing_.SetLog(&log_);
    drawing_.Draw(scene, camera_);
    EXPECT_EQ(log_.texts.size(), 1u);
    return log_.texts.empty() ? DrawLog::Text{} : log_.texts.front();
  }

  Camera camera_;
  OffscreenTarget target_{480, 854};
  FontSet fonts_{std::make_unique<FontconfigFontSource>()};
  SceneRenderer drawing_{target_.Renderer(), fonts_};
  DrawLog log_;
};

bool Inside(const SDL_FRect& ink, const SDL_FRect& box) {
  return ink.x >= box.x && ink.y >= box.y && ink.x + ink.w <= box.x + box.w &&
         ink.y + ink.h <= box.y + box.h;
}

// Each line inside the box, below the one before it, none of them empty.
void ExpectStackedInside(const DrawLog::Text& t) {
  for (std::size_t i = 0; i < t.lines.size(); ++i) {
    EXPECT_GT(t.lines[i].w, 0) << "line " << i;
    EXPECT_TRUE(Inside(t.lines[i], t.box)) << "line " << i;
    if (i > 0) {
      EXPECT_GE(t.lines[i].y, t.lines[i - 1].y + t.lines[i - 1].h - 1) << "line " << i;
    }
  }
}

constexpr const char* kSentence = "Rewarded video: watch to the end for the reward";

TEST_F(TextPainterTest, ALongTextInATallBoxWrapsAtItsSize) {
  const DrawLog::Text t = Draw(kSentence, {240, 120}, 20);
  ASSERT_GE(t.lines.size(), 2u);
  ExpectStackedInside(t);
  // Wrapped at its own size: each line as tall as one line of a 20-pixel font.
  EXPECT_GE(t.lines[0].h, 14);
}

TEST_F(TextPainterTest, AOneLineBoxShrinksTheTextToItsFloorAndNeverWraps) {
  const DrawLog::Text t = Draw(kSentence, {240, 30}, 20);
  ASSERT_EQ(t.lines.size(), 1u);
  EXPECT_TRUE(Inside(t.ink, t.box));
}

TEST_F(TextPainterTest, ATextThatFitsALittleSmallerStaysOnOneLine) {
  constexpr const char* kCaption = "Skip (no reward)";
  const float natural = Draw(kCaption, {800, 120}, 24).ink.w;
  // A tall box whose room across (less a side margin of 16) takes nine tenths of the text.
  const DrawLog::Text t = Draw(kCaption, {natural * 0.9f + 32, 120}, 24);
  EXPECT_EQ(t.lines.size(), 1u);
  EXPECT_TRUE(Inside(t.ink, t.box));
}

TEST_F(TextPainterTest, ChineseWrapsBetweenCharactersInsideItsBox) {
  const DrawLog::Text t = Draw("獎勵影片：看完即可獲得獎勵（每日一次）", {150, 160}, 24);
  ASSERT_GE(t.lines.size(), 2u);
  ExpectStackedInside(t);
}

TEST_F(TextPainterTest, ExplicitLinesStayAndEachWrapsOnItsOwn) {
  const DrawLog::Text t = Draw(std::string("Total\n") + kSentence, {240, 160}, 20);
  ASSERT_GE(t.lines.size(), 3u);
  ExpectStackedInside(t);
  // "Total" keeps a line of its own, far narrower than the wrapped sentence's lines.
  EXPECT_LT(t.lines[0].w, t.lines[1].w / 2);
}

TEST_F(TextPainterTest, LabelsSharingOneSizeTakeTheLargestThatFitsThemAll) {
  const char* kNames[] = {"Apple", "Watermelon", "Star"};
  const auto draw_row = [this, &kNames](bool shared) {
    Scene scene;
    std::vector<Label*> row;
    for (int i = 0; i < 3; ++i) {
      row.push_back(
          MakeLabel(scene, nullptr, kNames[i], {{100.0f + 100 * i, 427}, {80, 30}}, kNames[i], 24));
    }
    if (shared) Label::ShareOneSize(row);
    log_.Clear();
    drawing_.SetLog(&log_);
    drawing_.Draw(scene, camera_);
    std::vector<int> sizes;
    for (const DrawLog::Text& t : log_.texts) sizes.push_back(t.pixels);
    return sizes;
  };
  const std::vector<int> own = draw_row(false);
  ASSERT_EQ(own.size(), 3u);
  ASSERT_LT(own[1], own[0]) << "the long name shrinks on its own";
  EXPECT_EQ(draw_row(true), std::vector<int>(3, own[1]));
}

}  // namespace
}  // namespace pa
