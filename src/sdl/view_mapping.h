#pragma once

#include "platform/geometry.h"
#include "platform/portrait_stretch.h"

namespace pa {

struct Camera;

// How the camera's view of design space sits in a window of pixels: scaled as large as it
// fits with its aspect kept, centred, with bars on the two free sides. A window taller than
// the design frame (a phone held upright) gets a view as tall as its shape, to a limit, and
// the screens spread over it (PortraitStretch). Window pixels have y down; design space has
// y up.
struct ViewMapping {
  Rect view;         // the design-space rect the camera shows
  float scale = 1;   // window pixels per design pixel
  float left = 0;    // window pixel of the view's left edge
  float top = 0;     // window pixel of the view's top edge
  float factor = 1;  // the view's height over the design frame's
  Vec2 design_view;  // the design frame's size

  static ViewMapping Fit(const Camera& camera, int window_width, int window_height);

  // How the scene's objects spread over this view.
  PortraitStretch Stretch() const;
  Vec2 ToWindow(Vec2 design) const;
  Vec2 ToDesign(Vec2 window) const;
  // The view's area in window pixels (centre and size, y down).
  Rect WindowArea() const;
};

}  // namespace pa
