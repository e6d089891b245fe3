/*
 * Checks how a canvas's CSS size and pixel ratio become its backing size: a table of layouts with
 * exact expected sizes, then layouts that must give no size.
 */
#include "web/canvas_backing.h"

#include <gtest/gtest.h>

#include <limits>

namespace pa::web {
namespace {

struct Case {
  const char* what;
  CanvasLayout layout;
  BackingSize expected;
};

// The 390 x 844 phone comes to about 800,000 pixels at 2x and 3x alike, some 1.56 per CSS pixel on
// both sides, so its shape holds; 1280 x 720 has 921,600 and still is not reduced.
TEST(BackingSizeFor, FollowsTheShapeSharpButCapped) {
  // The cap on the canvas's pixels is what keeps a slow phone's frames short.
  const Case cases[] = {
      {"a portrait phone at 3x: capped at the pixel budget", {390, 844, 3}, {608, 1316}},
      {"a portrait phone at 2x: capped alike", {390, 844, 2}, {608, 1316}},
      {"a landscape phone at 3x: capped alike", {844, 390, 3}, {1316, 608}},
      {"a small phone at 1.5x: one pixel per device pixel", {320, 568, 1.5}, {480, 852}},
      {"a desktop window at 1x: one per CSS pixel", {1280, 720, 1}, {1280, 720}},
      {"a large desktop window at 1x: never softer than CSS pixels", {3840, 2160, 1}, {3840, 2160}},
      {"a desktop at 2x: capped, but not below one per CSS pixel", {1920, 1080, 2}, {1920, 1080}},
      {"zoomed out below one device pixel per CSS pixel", {1000, 1000, 0.5}, {500, 500}},
      {"no ratio given: one", {480, 854, std::numeric_limits<double>::quiet_NaN()}, {480, 854}},
      {"a sliver still has a pixel", {0.2, 300, 1}, {1, 300}},
  };
  for (const Case& c : cases) {
    const auto size = BackingSizeFor(c.layout);
    // Ends the test on an empty result, which the next lines would otherwise dereference.
    ASSERT_TRUE(size) << c.what;
    EXPECT_EQ(size->width, c.expected.width) << c.what;
    EXPECT_EQ(size->height, c.expected.height) << c.what;
  }
}

// A NaN side gives no size, whereas a NaN ratio in the table above counts as 1.
TEST(BackingSizeFor, AnUnusableLayoutGivesNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const CanvasLayout layout :
       {CanvasLayout{0, 844, 3}, CanvasLayout{390, 0, 3}, CanvasLayout{-5, 844, 1},
        CanvasLayout{nan, 844, 1}, CanvasLayout{390, inf, 1}}) {
    EXPECT_FALSE(BackingSizeFor(layout)) << layout.css_width << "x" << layout.css_height;
  }
}

}  // namespace
}  // namespace pa::web
