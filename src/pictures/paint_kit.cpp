/*
 * Builds two shared effects by stacking fills on the canvas; later fills lie over earlier ones, so
 * the order of the calls matters.
 */
#include "pictures/paint_kit.h"

namespace pa::paint {

void GlossyPanel(Canvas& canvas, const Rect& frame, Color light, Color dark, float radius,
                 float rim) {
  const float top = UpperEdge(frame);
  const float bottom = LowerEdge(frame);
  canvas.Fill(RoundRect(frame.center, frame.size, radius), Solid(dark));
  const Rect inner = Inset(frame, rim);
  canvas.Fill(RoundRect(inner.center, inner.size, radius - rim),
              Vertical(light, dark, top, bottom));
  // With an inner height of 100 the band is 42 high and centred at 25, so it runs from 4 to 46 and
  // stays in the upper half.
  const Rect shine{{inner.center.x, UpperEdge(inner) + inner.size.y * 0.25f},
                   {inner.size.x * 0.9f, inner.size.y * 0.42f}};
  canvas.Fill(
      RoundRect(shine.center, shine.size, radius * 0.8f),
      Vertical(Hex(0xFFFFFF, 0.55f), Hex(0xFFFFFF, 0.05f), UpperEdge(shine), LowerEdge(shine)));
}

void Glow(Canvas& canvas, Vec2 centre, float radius, Color color) {
  canvas.Fill(Circle(centre, radius * 0.5f), Solid(color), radius * 0.9f);
}

}  // namespace pa::paint
