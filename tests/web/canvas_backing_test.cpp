/*
 * Checks how many pixels the canvas should draw for its CSS size and device pixel ratio, given the
 * size of the design frame. Usable layouts are compared with exact sizes; unusable ones must give
 * an empty result.
 */
#include "web/canvas_backing.h"

#include <gtest/gtest.h>

#include <limits>

namespace pa::web {
namespace {

constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 854;

struct Case {
  const char* what;
  CanvasLayout layout;
  BackingSize expected;
};

TEST(BackingSizeFor, FollowsTheShapeSharpButCapped) {
  // The cap keeps the design frame, fitted into the canvas, at no more than twice its size. At 390
  // x 844 the width is the tighter side: 960 / 390 = 2.46 pixels per CSS pixel, and 844 times that
  // rounds to 2078. At 1920 x 1080 the height is: 1708 / 1080 = 1.58, giving a width of 3036.
  const Case cases[] = {
      {"a portrait phone at 3x: capped at twice the design frame", {390, 844, 3}, {960, 2078}},
      {"a portrait phone at 2x: one pixel per device pixel", {390, 844, 2}, {780, 1688}},
      {"a landscape phone at 3x: the game is short enough for every pixel",
       {844, 390, 3},
       {2532, 1170}},
      {"a desktop window at 1x: one per CSS pixel", {1280, 720, 1}, {1280, 720}},
      {"a large desktop window at 1x: never softer than CSS pixels", {3840, 2160, 1}, {3840, 2160}},
      {"a desktop at 2x: capped", {1920, 1080, 2}, {3036, 1708}},
      {"zoomed out below one device pixel per CSS pixel", {1000, 1000, 0.5}, {500, 500}},
      {"no ratio given: one", {480, 854, std::numeric_limits<double>::quiet_NaN()}, {480, 854}},
      {"a sliver still has a pixel", {0.2, 300, 1}, {1, 300}},
  };
  for (const Case& c : cases) {
    const auto size = BackingSizeFor(c.layout, kDesignWidth, kDesignHeight);
    // Must stop the test on failure, since the next lines read through the optional.
    ASSERT_TRUE(size) << c.what;
    EXPECT_EQ(size->width, c.expected.width) << c.what;
    EXPECT_EQ(size->height, c.expected.height) << c.what;
  }
}

TEST(BackingSizeFor, AnUnusableLayoutGivesNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const CanvasLayout layout :
       {CanvasLayout{0, 844, 3}, CanvasLayout{390, 0, 3}, CanvasLayout{-5, 844, 1},
        CanvasLayout{nan, 844, 1}, CanvasLayout{390, inf, 1}}) {
    EXPECT_FALSE(BackingSizeFor(layout, kDesignWidth, kDesignHeight))
        << layout.css_width << "x" << layout.css_height;
  }
  // The design frame is checked too: a zero width gives no scale to fit it by.
  EXPECT_FALSE(BackingSizeFor({390, 844, 3}, 0, kDesignHeight));
}

}  // namespace
}  // namespace pa::web
