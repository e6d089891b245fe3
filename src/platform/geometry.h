#pragma once

#include <cmath>

namespace pa {

// Positions are in design space: design pixels, x to the right, y up, origin at the bottom
// left of the design resolution (the camera of a 480 x 854 screen stands at (240, 427)).
struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend bool operator==(const Vec3& a, const Vec3& b) = default;
};

// An axis-aligned rectangle given by its centre and its full width and height.
struct Rect {
  Vec2 center;
  Vec2 size;

  float Left() const { return center.x - size.x / 2; }
  float Right() const { return center.x + size.x / 2; }
  float Bottom() const { return center.y - size.y / 2; }
  float Top() const { return center.y + size.y / 2; }
  // Edges count as inside; a rectangle without area contains nothing.
  bool Contains(Vec2 p) const {
    return size.x > 0 && size.y > 0 && std::fabs(p.x - center.x) <= size.x / 2 &&
           std::fabs(p.y - center.y) <= size.y / 2;
  }
};

}  // namespace pa
