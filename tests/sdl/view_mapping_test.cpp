#include "sdl/view_mapping.h"

#include <gtest/gtest.h>

#include "platform/camera.h"

namespace pa {
namespace {

struct FitCase {
  int design_w, design_h, window_w, window_h;
  float scale, left, top;
};

// The view keeps its aspect: bars left and right on a wide window, above and below on a
// tall one, none when the aspect matches.
TEST(ViewMappingTest, FitsTheCameraViewWithItsAspectKept) {
  const FitCase cases[] = {
      {480, 854, 480, 854, 1, 0, 0},      {480, 854, 240, 427, 0.5f, 0, 0},
      {480, 854, 960, 854, 1, 240, 0},    {480, 854, 480, 1054, 1, 0, 100},
      {640, 960, 480, 854, 0.75f, 0, 67}, {640, 960, 1280, 960, 1, 320, 0},
  };
  for (const FitCase& c : cases) {
    Camera camera;
    camera.design_width = c.design_w;
    camera.design_height = c.design_h;
    camera.orthographic_size = static_cast<float>(c.design_h) / 2;
    camera.position = {static_cast<float>(c.design_w) / 2, static_cast<float>(c.design_h) / 2, -10};
    const ViewMapping m = ViewMapping::Fit(camera, c.window_w, c.window_h);
    EXPECT_FLOAT_EQ(m.scale, c.scale) << c.window_w << "x" << c.window_h;
    EXPECT_FLOAT_EQ(m.left, c.left) << c.window_w << "x" << c.window_h;
    EXPECT_FLOAT_EQ(m.top, c.top) << c.window_w << "x" << c.window_h;
    // Design (0, 0) is the view's bottom left corner; round trips are exact.
    const Vec2 corner = m.ToWindow({0, 0});
    EXPECT_FLOAT_EQ(corner.x, c.left);
    EXPECT_FLOAT_EQ(corner.y, c.top + static_cast<float>(c.design_h) * c.scale);
    const Vec2 back = m.ToDesign(m.ToWindow({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

}  // namespace
}  // namespace pa
