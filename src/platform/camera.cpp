/*
 * Derives the visible rectangle from the camera's fields on each call and maps view fractions onto
 * it, so changed fields take effect at once.
 */
#include "platform/camera.h"

namespace pa {

Rect Camera::ViewRect() const {
  // A design height of zero or less falls back to a square view.
  const float aspect = design_height > 0
                           ? static_cast<float>(design_width) / static_cast<float>(design_height)
                           : 1.0f;
  const float height = 2 * orthographic_size;
  return {{position.x, position.y}, {height * aspect, height}};
}

Vec2 Camera::ViewportToWorld(Vec2 uv) const {
  const Rect view = ViewRect();
  return {view.Left() + uv.x * view.size.x, view.Bottom() + uv.y * view.size.y};
}

}  // namespace pa
