#pragma once

#include "platform/geometry.h"

namespace pa {

// The orthographic camera the screens set up: it looks at position (x, y), and shows
// orthographic_size design pixels above and below it; the design resolution gives the
// width. The lobby uses 480 x 854 with size 427 at (240, 427); the poker screen 640 x 960
// with size 480 at (320, 480).
struct Camera {
  float orthographic_size = 427;
  Vec3 position{240, 427, -10};
  int design_width = 480;
  int design_height = 854;

  // The part of design space the camera shows.
  Rect ViewRect() const;
  // The design-space point at (u, v) of the view: (0, 0) its bottom left, (1, 1) its top
  // right. The window maps pointer positions through it.
  Vec2 ViewportToWorld(Vec2 uv) const;
};

}  // namespace pa
