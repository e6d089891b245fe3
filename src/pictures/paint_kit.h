#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace pa::paint {

// A colour from 0xRRGGBB.
inline Color Hex(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
          alpha};
}

// The point at (u, v) of a frame: (0, 0) its top left corner, (1, 1) its bottom right.
inline Vec2 At(const Rect& frame, float u, float v) {
  return {frame.Left() + u * frame.size.x, frame.Bottom() + v * frame.size.y};
}
// The frame's shorter side times f: sizes that keep shapes round in any frame.
inline float Unit(const Rect& frame, float f) {
  return f * (frame.size.x < frame.size.y ? frame.size.x : frame.size.y);
}
// A frame of the given share of the parent's shorter side, centred at (u, v) of it.
inline Rect Square(const Rect& frame, float u, float v, float share) {
  const float side = Unit(frame, share);
  return {At(frame, u, v), {side, side}};
}
// The frame shrunk by margin pixels on every side.
inline Rect Inset(const Rect& frame, float margin) {
  return {frame.center, {frame.size.x - 2 * margin, frame.size.y - 2 * margin}};
}

// Frames here use pixel coordinates with y down, so a frame's Bottom() is its top edge
// and Top() its lower edge; these name them as they look.
inline float UpperEdge(const Rect& frame) { return frame.Bottom(); }
inline float LowerEdge(const Rect& frame) { return frame.Top(); }

// A glossy rounded panel: a vertical blend, a soft light band on its upper half and a
// darker rim.
void GlossyPanel(Canvas& canvas, const Rect& frame, Color light, Color dark, float radius,
                 float rim);
// A soft round glow of the colour, fading out to the radius.
void Glow(Canvas& canvas, Vec2 centre, float radius, Color color);

}  // namespace pa::paint
