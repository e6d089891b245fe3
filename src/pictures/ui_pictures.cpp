/*
 * Draws the panels, buttons and marks of the screens as layers of filled shapes, the back layer
 * first. Sizes are mostly shares of the frame's shorter side or of its height, so a picture keeps
 * its look in frames of different sizes, and several rims have a least width in pixels. Nothing is
 * kept between calls: each result depends on the arguments alone. Coordinates have y pointing
 * down, so adding to y moves a point lower on the screen.
 */
#include "pictures/ui_pictures.h"

#include <algorithm>
#include <cmath>

#include "pictures/paint_kit.h"
#include "platform/canvas.h"

namespace pa {

using paint::At;
using paint::Hex;
using paint::Unit;

namespace {

// A rounded plate inside a rim of one colour, shaded from top to bottom.
struct FramedPlate {
  float radius_share;  // of the frame's unit
  float rim_share;
  // In pixels: the least rim width, for frames so small that rim_share would give a hairline.
  float min_rim;
  std::uint32_t rim_rgb;
  std::uint32_t top_rgb;
  std::uint32_t bottom_rgb;
};

// Fills the whole frame with the rim colour, then covers all but the rim with the shaded plate;
// the rim is what stays visible.
void PaintFramedPlate(Canvas& canvas, const Rect& frame, const FramedPlate& plate) {
  const float radius = Unit(frame, plate.radius_share);
  canvas.Fill(RoundRect(frame.center, frame.size, radius), Solid(Hex(plate.rim_rgb)));
  // For the display panel's share of 0.08 and least rim of 1.5, a shorter side of 40 gives 3.2
  // pixels, while one of 15 would give 1.2 and so gets 1.5.
  const Rect inner = paint::Inset(frame, std::max(plate.min_rim, Unit(frame, plate.rim_share)));
  canvas.Fill(RoundRect(inner.center, inner.size, radius * 0.8f),
              Vertical(Hex(plate.top_rgb), Hex(plate.bottom_rgb), paint::UpperEdge(inner),
                       paint::LowerEdge(inner)));
}

}  // namespace

void PaintBackdrop(Canvas& canvas, std::uint32_t top_rgb, std::uint32_t bottom_rgb,
                   const Rect& frame) {
  canvas.Fill(
      RoundRect(frame.center, frame.size, 0),
      Vertical(Hex(top_rgb), Hex(bottom_rgb), paint::UpperEdge(frame), paint::LowerEdge(frame)));
  // A faint diamond pattern, so the backdrop has texture without distracting.
  const float pitch = Unit(frame, 0.08f);
  // The first row and column are centred on the frame's edges, so those diamonds reach slightly
  // outside it. A 100 by 100 frame has a pitch of 8 and 13 rows of 13, each diamond a fill of its
  // own.
  for (float y = paint::UpperEdge(frame); y < paint::LowerEdge(frame); y += pitch) {
    for (float x = frame.Left(); x < frame.Right(); x += pitch) {
      const float r = pitch * 0.12f;
      canvas.Fill(Polygon({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}),
                  Solid(Hex(0xFFFFFF, 0.06f)));
    }
  }
}

void PaintButton(Canvas& canvas, std::uint32_t light_rgb, std::uint32_t dark_rgb,
                 const Rect& frame) {
  paint::GlossyPanel(canvas, paint::Inset(frame, 1), Hex(light_rgb), Hex(dark_rgb),
                     Unit(frame, 0.3f), std::max(1.5f, Unit(frame, 0.07f)));
}

void PaintDisplayPanel(Canvas& canvas, const Rect& frame) {
  PaintFramedPlate(canvas, frame, {0.25f, 0.08f, 1.5f, 0xD4A017, 0x0B0B1E, 0x26264A});
}

void PaintDialogBox(Canvas& canvas, const Rect& frame) {
  PaintFramedPlate(canvas, frame, {0.08f, 0.025f, 2.0f, 0xE0A526, 0x3A2F8F, 0x17123F});
}

void PaintVeil(Canvas& canvas, const Rect& frame) {
  canvas.Fill(RoundRect(frame.center, frame.size, 0), Solid(Hex(0x000000, 0.6f)));
}

void PaintSoundSwitch(Canvas& canvas, int index, const Rect& frame) {
  // The largest centred square, so the disc stays round and the speaker undistorted in a wide
  // frame.
  const Rect f = paint::Square(frame, 0.5f, 0.5f, 1.0f);
  // Any index other than 0 shows the switch as off.
  const bool on = index == 0;
  canvas.Fill(Circle(f.center, Unit(f, 0.48f)), Solid(on ? Hex(0x2E9CCA) : Hex(0x6B6B7B)));
  const Color white = Hex(0xFFFFFF);
  canvas.Fill(Polygon({At(f, 0.22f, 0.4f), At(f, 0.34f, 0.4f), At(f, 0.5f, 0.24f),
                       At(f, 0.5f, 0.76f), At(f, 0.34f, 0.6f), At(f, 0.22f, 0.6f)}),
              Solid(white));
  if (on) {
    for (const float r : {0.14f, 0.25f}) {
      // The polygon cuts each ring down to its part right of u = 0.56, which leaves arcs opening
      // away from the speaker instead of circles through it.
      const Shape arc = Intersect(Outline(Circle(At(f, 0.5f, 0.5f), Unit(f, r)), Unit(f, 0.06f)),
                                  Polygon({At(f, 0.56f, 0.1f), At(f, 0.95f, 0.1f),
                                           At(f, 0.95f, 0.9f), At(f, 0.56f, 0.9f)}));
      canvas.Fill(arc, Solid(white));
    }
  } else {
    canvas.Fill(Segment(At(f, 0.6f, 0.38f), At(f, 0.82f, 0.62f), Unit(f, 0.07f)), Solid(white));
    canvas.Fill(Segment(At(f, 0.82f, 0.38f), At(f, 0.6f, 0.62f), Unit(f, 0.07f)), Solid(white));
  }
}

// Two arrows pointing down, at the ends of the strip: the hint's text sits between them.
void PaintHintArrow(Canvas& canvas, const Rect& frame) {
  // Half an arrow's width as a share of the strip: 400 by 40 gives 0.05, so the 40 pixel squares
  // are centred at 20 and 380 and touch the ends. The inner limit avoids dividing by zero; the
  // outer one puts both arrows in the middle when the frame is higher than wide.
  const float end = std::min(0.5f, frame.size.y / (2 * std::max(frame.size.x, 1.0f)));
  for (const float u : {end, 1 - end}) {
    const Rect f = paint::Square(frame, u, 0.5f, 1.0f);
    const Shape arrow =
        Polygon({At(f, 0.35f, 0.1f), At(f, 0.65f, 0.1f), At(f, 0.65f, 0.5f), At(f, 0.85f, 0.5f),
                 At(f, 0.5f, 0.9f), At(f, 0.15f, 0.5f), At(f, 0.35f, 0.5f)});
    canvas.Fill(arrow, Solid(Hex(0xFFD54F)));
    canvas.Fill(Outline(arrow, Unit(f, 0.04f)), Solid(Hex(0xA66B00)));
  }
}

void PaintPlayMark(Canvas& canvas, const Rect& frame) {
  // Everything is measured by the height, so on a wide button the mark stays near the left end:
  // its disc spans 0.18 to 0.66 of the height from the left edge.
  const float h = frame.size.y;
  const Vec2 c{frame.Left() + h * 0.42f, frame.center.y};
  canvas.Fill(Circle(c, h * 0.24f), Solid(Hex(0xFFFFFF, 0.9f)));
  canvas.Fill(Polygon({{c.x - h * 0.08f, c.y - h * 0.13f},
                       {c.x + h * 0.13f, c.y},
                       {c.x - h * 0.08f, c.y + h * 0.13f}}),
              Solid(Hex(0x1E8A2E)));
}

void PaintCoin(Canvas& canvas, const Rect& frame) {
  const Rect f = paint::Square(frame, 0.5f, 0.5f, 1.0f);
  const float r = Unit(f, 0.47f);
  canvas.Fill(Circle(f.center, r), Solid(Hex(0xB8860B)));
  // The blend runs over the full radius although this disc is smaller, so its two end colours are
  // not quite reached.
  canvas.Fill(Circle(f.center, r * 0.86f),
              Vertical(Hex(0xFFE57F), Hex(0xFFB300), f.center.y - r, f.center.y + r));
  canvas.Fill(Outline(Circle(f.center, r * 0.62f), Unit(f, 0.05f)), Solid(Hex(0xD99A00)));
  canvas.Fill(Ellipse(At(f, 0.38f, 0.34f), Unit(f, 0.1f), Unit(f, 0.06f)),
              Solid(Hex(0xFFFFFF, 0.7f)), Unit(f, 0.04f));
}

void PaintHoldMark(Canvas& canvas, const Rect& frame) {
  const float h = frame.size.y;
  canvas.Fill(
      RoundRect(frame.center, paint::Inset(frame, 1).size, h * 0.45f),
      Vertical(Hex(0xFFF176), Hex(0xFFB300), paint::UpperEdge(frame), paint::LowerEdge(frame)));
  const Vec2 c = frame.center;
  // The short stroke goes down to the right; the long one starts at the same point and rises, so
  // the two join as a tick.
  canvas.Fill(Segment({c.x - h * 0.45f, c.y}, {c.x - h * 0.1f, c.y + h * 0.28f}, h * 0.16f),
              Solid(Hex(0x1B5E20)));
  canvas.Fill(
      Segment({c.x - h * 0.1f, c.y + h * 0.28f}, {c.x + h * 0.5f, c.y - h * 0.3f}, h * 0.16f),
      Solid(Hex(0x1B5E20)));
}

void PaintBadge(Canvas& canvas, const Rect& frame) {
  paint::GlossyPanel(canvas, paint::Inset(frame, 1), Hex(0xFF5C5C), Hex(0xA3001B),
                     Unit(frame, 0.4f), std::max(1.5f, Unit(frame, 0.1f)));
  // Drawn after the panel, so the gold line covers the panel's own dark rim.
  canvas.Fill(Outline(RoundRect(frame.center, paint::Inset(frame, 1.5f).size, Unit(frame, 0.4f)),
                      std::max(1.5f, Unit(frame, 0.08f))),
              Solid(Hex(0xFFD54F)));
}

void PaintNeutral(Canvas& canvas, const Rect& frame) {
  paint::GlossyPanel(canvas, paint::Inset(frame, 1), Hex(0xC9D3E0), Hex(0x7D8B9E),
                     Unit(frame, 0.2f), std::max(1.0f, Unit(frame, 0.05f)));
}

}  // namespace pa
