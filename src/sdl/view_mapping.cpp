/*
 * Fit derives scale, margins and height factor together and the other methods only read them, so a
 * changed window or camera needs a new Fit.
 */
#include "sdl/view_mapping.h"

#include <algorithm>

#include "platform/camera.h"

namespace pa {

ViewMapping ViewMapping::Fit(const Camera& camera, int window_width, int window_height) {
  ViewMapping m;
  m.view = camera.ViewRect();
  // At least 1, so w / h is defined and ToDesign never divides by a zero scale.
  const float w = static_cast<float>(std::max(window_width, 1));
  const float h = static_cast<float>(std::max(window_height, 1));
  // Kept before the height is stretched, for Stretch to pass on.
  m.design_view = m.view.size;
  if (m.view.size.y > 0) m.factor = PortraitFactor(m.view.size.x / m.view.size.y, w / h);
  m.view.size.y *= m.factor;
  if (m.view.size.x > 0 && m.view.size.y > 0) {
    m.scale = std::min(w / m.view.size.x, h / m.view.size.y);
  }
  // A 400 x 800 view at factor 1 in a 1000 x 800 window: scale min(2.5, 1) = 1, left 300.
  m.left = (w - m.view.size.x * m.scale) / 2;
  m.top = (h - m.view.size.y * m.scale) / 2;
  return m;
}

PortraitStretch ViewMapping::Stretch() const { return {view.center.y, factor, design_view}; }

Vec2 ViewMapping::ToWindow(Vec2 design) const {
  return {left + (design.x - view.Left()) * scale, top + (view.Top() - design.y) * scale};
}

// Undoes ToWindow without clamping: a point on the bars gives one outside the view.
Vec2 ViewMapping::ToDesign(Vec2 window) const {
  return {view.Left() + (window.x - left) / scale, view.Top() - (window.y - top) / scale};
}

Rect ViewMapping::WindowArea() const {
  const Vec2 size{view.size.x * scale, view.size.y * scale};
  return {{left + size.x / 2, top + size.y / 2}, size};
}

}  // namespace pa
