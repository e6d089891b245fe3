#include "sdl/view_mapping.h"

#include <gtest/gtest.h>

#include "platform/camera.h"

namespace pa {
namespace {

// A camera that shows the whole of a design frame of that size.
Camera CameraOver(int design_w, int design_h) {
  Camera camera;
  camera.design_width = design_w;
  camera.design_height = design_h;
  camera.orthographic_size = static_cast<float>(design_h) / 2;
  camera.position = {static_cast<float>(design_w) / 2, static_cast<float>(design_h) / 2, -10};
  return camera;
}

struct FitCase {
  int design_w, design_h, window_w, window_h;
  float scale, left, top;
};

// The view keeps its aspect: bars left and right on a wide window, none when the aspect
// matches, above and below only on a window narrower than a phone's 9:21 (a taller one
// gets a taller view, below).
TEST(ViewMappingTest, FitsTheCameraViewWithItsAspectKept) {
  const FitCase cases[] = {
      {480, 854, 480, 854, 1, 0, 0},
      {480, 854, 240, 427, 0.5f, 0, 0},
      {480, 854, 960, 854, 1, 240, 0},
      {640, 960, 1280, 960, 1, 320, 0},
      {640, 960, 320, 960, 0.5f, 0, (960 - 960.0f * 14 / 9 / 2) / 2},  // 9:27, past 9:21
  };
  for (const FitCase& c : cases) {
    const Camera camera = CameraOver(c.design_w, c.design_h);
    const ViewMapping m = ViewMapping::Fit(camera, c.window_w, c.window_h);
    const float extra = (m.view.size.y - static_cast<float>(c.design_h)) / 2;
    EXPECT_FLOAT_EQ(m.scale, c.scale) << c.window_w << "x" << c.window_h;
    EXPECT_FLOAT_EQ(m.left, c.left) << c.window_w << "x" << c.window_h;
    EXPECT_FLOAT_EQ(m.top, c.top) << c.window_w << "x" << c.window_h;
    // Design (0, 0) is the view's bottom left corner; round trips are exact.
    const Vec2 corner = m.ToWindow({0, 0});
    EXPECT_FLOAT_EQ(corner.x, c.left);
    EXPECT_FLOAT_EQ(corner.y, c.top + (static_cast<float>(c.design_h) + extra) * c.scale);
    const Vec2 back = m.ToDesign(m.ToWindow({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

struct PortraitCase {
  int design_w, design_h, window_w, window_h;
  float view_height;
};

// Held upright, a phone's shape from 9:16 to 9:21 is filled by the view: the design width
// across the window and the height to its shape; the design frame itself is unchanged.
TEST(ViewMappingTest, APhoneHeldUprightGetsAViewAsTallAsItsShape) {
  const PortraitCase cases[] = {
      {480, 854, 390, 844, 480.0f * 844 / 390},
      {640, 960, 360, 740, 640.0f * 740 / 360},
      {640, 960, 412, 915, 640.0f * 915 / 412},
      {480, 854, 900, 2100, 1120},  // 9:21
      {480, 854, 480, 854, 854},
      {480, 854, 844, 390, 854},  // turned
  };
  for (const PortraitCase& c : cases) {
    const Camera camera = CameraOver(c.design_w, c.design_h);
    const ViewMapping m = ViewMapping::Fit(camera, c.window_w, c.window_h);
    EXPECT_NEAR(m.view.size.y, c.view_height, 0.05f) << c.window_w << "x" << c.window_h;
    EXPECT_FLOAT_EQ(m.view.size.x, static_cast<float>(c.design_w));
    EXPECT_FLOAT_EQ(m.view.center.y, camera.position.y);
    const PortraitStretch stretch = m.Stretch();
    EXPECT_EQ(stretch.Stretched(), c.view_height > static_cast<float>(c.design_h));
    EXPECT_FLOAT_EQ(stretch.design_view.y, static_cast<float>(c.design_h));
  }
}

}  // namespace
}  // namespace pa
