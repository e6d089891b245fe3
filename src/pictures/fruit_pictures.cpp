/*
 * Paints the symbols of a fruit game, its lamps and its bet buttons out of circles, polygons,
 * strokes and text. PaintSymbol reduces the frame to a square and hands it to the painter for the
 * type, and PaintBetButton reuses it over a glossy panel. The symbol painters place everything by
 * shares of that square, so pictures keep their proportions at any size. Nothing changes between
 * calls; within one, the order of fills decides what covers what.
 */
#include "pictures/fruit_pictures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "pictures/paint_kit.h"
#include "platform/canvas.h"

namespace pa {
namespace {

using paint::At;
using paint::Hex;
using paint::Unit;

// A white gleam at the upper left of a round fruit.
void Gleam(Canvas& c, const Rect& f, float u, float v, float size) {
  c.Fill(Ellipse(At(f, u, v), Unit(f, size), Unit(f, size * 0.6f)), Solid(Hex(0xFFFFFF, 0.7f)),
         Unit(f, 0.03f));
}

void Leaf(Canvas& c, const Rect& f, Vec2 base, Vec2 tip, float width) {
  const Vec2 mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
  const float dx = tip.x - base.x;
  const float dy = tip.y - base.y;
  const float w = Unit(f, width);
  const float len = std::sqrt(dx * dx + dy * dy);
  // A vector at right angles to the leaf, w long. From base to tip by (30, -40) with w = 7, len is
  // 50 and n is (5.6, 4.2). The leaf is thus 2w across at its middle. Base and tip must differ, as
  // len is a divisor.
  const Vec2 n{-dy / len * w, dx / len * w};
  c.Fill(Polygon({base, {mid.x + n.x, mid.y + n.y}, tip, {mid.x - n.x, mid.y - n.y}}),
         Solid(Hex(0x3FA535)));
  c.Fill(Segment(base, tip, Unit(f, 0.02f)), Solid(Hex(0x25751F)));
}

void Stem(Canvas& c, const Rect& f, Vec2 a, Vec2 b) {
  c.Fill(Segment(a, b, Unit(f, 0.06f)), Solid(Hex(0x6B3E1E)));
}

void Apple(Canvas& c, const Rect& f) {
  // The blend is fixed to the frame's height and not to each circle, so the three overlapping
  // rounds join without a seam.
  const Paint red = Vertical(Hex(0xFF4B3E), Hex(0xB3121B), At(f, 0, 0.2f).y, At(f, 0, 0.95f).y);
  c.Fill(Circle(At(f, 0.37f, 0.56f), Unit(f, 0.3f)), red);
  c.Fill(Circle(At(f, 0.63f, 0.56f), Unit(f, 0.3f)), red);
  c.Fill(Circle(At(f, 0.5f, 0.68f), Unit(f, 0.26f)), red);
  Stem(c, f, At(f, 0.5f, 0.3f), At(f, 0.55f, 0.1f));
  Leaf(c, f, At(f, 0.54f, 0.22f), At(f, 0.82f, 0.1f), 0.07f);
  Gleam(c, f, 0.33f, 0.45f, 0.09f);
}

void Orange(Canvas& c, const Rect& f) {
  // The circle spans 0.56 - 0.38 = 0.18 to 0.94 of the height, the same ends as the blend; move
  // one and the other must follow.
  c.Fill(Circle(At(f, 0.5f, 0.56f), Unit(f, 0.38f)),
         Vertical(Hex(0xFFB640), Hex(0xE8670C), At(f, 0, 0.18f).y, At(f, 0, 0.94f).y));
  for (int i = 0; i < 9; ++i) {
    const float a = static_cast<float>(i) * 0.7f;
    // The pores wind outwards: the factor grows from 0.5 to 0.9 while the angle runs from 0 to 5.6
    // radians, short of a full turn, so no two share a direction.
    c.Fill(Circle(At(f, 0.5f + 0.22f * std::cos(a) * (0.5f + 0.05f * static_cast<float>(i)),
                     0.6f + 0.2f * std::sin(a) * (0.5f + 0.05f * static_cast<float>(i))),
                  Unit(f, 0.015f)),
           Solid(Hex(0xC45508, 0.7f)));
  }
  Leaf(c, f, At(f, 0.5f, 0.2f), At(f, 0.78f, 0.12f), 0.07f);
  Gleam(c, f, 0.36f, 0.4f, 0.1f);
}

void Mango(Canvas& c, const Rect& f) {
  // A plump kidney: two overlapping rounds under one blend.
  const Paint skin = Vertical(Hex(0xC6E05A), Hex(0xFF8F1F), At(f, 0, 0.2f).y, At(f, 0, 0.8f).y);
  c.Fill(Circle(At(f, 0.44f, 0.6f), Unit(f, 0.32f)), skin);
  c.Fill(Ellipse(At(f, 0.6f, 0.44f), Unit(f, 0.26f), Unit(f, 0.24f)), skin);
  c.Fill(Circle(At(f, 0.64f, 0.46f), Unit(f, 0.16f)), Solid(Hex(0xE8402A, 0.35f)), Unit(f, 0.14f));
  Stem(c, f, At(f, 0.56f, 0.22f), At(f, 0.52f, 0.1f));
  Leaf(c, f, At(f, 0.54f, 0.14f), At(f, 0.22f, 0.16f), 0.07f);
  Gleam(c, f, 0.36f, 0.5f, 0.08f);
}

void Bell(Canvas& c, const Rect& f) {
  const Paint gold = Vertical(Hex(0xFFE680), Hex(0xE0A000), At(f, 0, 0.15f).y, At(f, 0, 0.8f).y);
  c.Fill(Circle(At(f, 0.5f, 0.14f), Unit(f, 0.06f)), gold);
  // Corners run clockwise from the top, each on the right mirrored on the left: 0.66 with 0.34,
  // 0.9 with 0.1. An edit to one side needs its partner changed as well.
  c.Fill(Polygon({At(f, 0.5f, 0.16f), At(f, 0.66f, 0.22f), At(f, 0.72f, 0.4f), At(f, 0.76f, 0.62f),
                  At(f, 0.9f, 0.76f), At(f, 0.1f, 0.76f), At(f, 0.24f, 0.62f), At(f, 0.28f, 0.4f),
                  At(f, 0.34f, 0.22f)}),
         gold, Unit(f, 0.05f));
  c.Fill(Circle(At(f, 0.5f, 0.84f), Unit(f, 0.08f)), Solid(Hex(0xB87800)));
  // The rim stroke comes after the clapper and covers its top, which starts at 0.84 - 0.08 = 0.76,
  // the rim's own height.
  c.Fill(Segment(At(f, 0.14f, 0.76f), At(f, 0.86f, 0.76f), Unit(f, 0.05f)), Solid(Hex(0xC98A00)));
  c.Fill(Ellipse(At(f, 0.4f, 0.38f), Unit(f, 0.05f), Unit(f, 0.14f)), Solid(Hex(0xFFFFFF, 0.6f)),
         Unit(f, 0.03f));
}

void Watermelon(Canvas& c, const Rect& f) {
  const Vec2 centre = At(f, 0.5f, 0.3f);
  // Cuts the circles flat at the height of their centre, 0.3. The other sides reach past the
  // frame, so only this edge trims the slice.
  const Shape lower_half =
      Polygon({At(f, -0.1f, 0.3f), At(f, 1.1f, 0.3f), At(f, 1.1f, 1.1f), At(f, -0.1f, 1.1f)});
  c.Fill(Intersect(Circle(centre, Unit(f, 0.46f)), lower_half), Solid(Hex(0x1F8A2E)));
  // Each smaller circle leaves a ring of the one before: 0.05 of dark rind, then 0.04 of pale.
  c.Fill(Intersect(Circle(centre, Unit(f, 0.41f)), lower_half), Solid(Hex(0xE9F5C9)));
  c.Fill(Intersect(Circle(centre, Unit(f, 0.37f)), lower_half),
         Vertical(Hex(0xFF5A6E), Hex(0xE0263F), centre.y, centre.y + Unit(f, 0.37f)));
  static constexpr float kSeeds[][2] = {{0.33f, 0.42f}, {0.5f, 0.45f},  {0.67f, 0.42f},
                                        {0.42f, 0.56f}, {0.58f, 0.56f}, {0.5f, 0.66f}};
  for (const auto& s : kSeeds) {
    c.Fill(Ellipse(At(f, s[0], s[1]), Unit(f, 0.022f), Unit(f, 0.036f)), Solid(Hex(0x222222)));
  }
}

void Star(Canvas& c, const Rect& f) {
  std::vector<Vec2> points;
  const Vec2 centre = At(f, 0.5f, 0.54f);
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    // Even points are the tips, odd ones the notches, stepping 36 degrees from straight up.
    const float r = Unit(f, i % 2 == 0 ? 0.46f : 0.2f);
    points.push_back({centre.x + r * std::sin(a), centre.y - r * std::cos(a)});
  }
  const Shape star = Polygon(points);
  c.Fill(star, Solid(Hex(0xE08E00)), Unit(f, 0.02f));
  c.Fill(
      Intersect(star, Circle(centre, Unit(f, 0.5f))),
      Vertical(Hex(0xFFF27A), Hex(0xFFB300), centre.y - Unit(f, 0.46f), centre.y + Unit(f, 0.4f)));
  c.Fill(Outline(star, Unit(f, 0.04f)), Solid(Hex(0xC77800)));
  c.Fill(Ellipse(At(f, 0.42f, 0.42f), Unit(f, 0.05f), Unit(f, 0.08f)), Solid(Hex(0xFFFFFF, 0.7f)),
         Unit(f, 0.03f));
}

void Sevens(Canvas& c, GlyphSource& glyphs, const Rect& f) {
  const Vec2 centre = At(f, 0.5f, 0.52f);
  // A gold edge round the red digits: the digits drawn a little larger behind.
  c.Text(glyphs, "77", centre, Unit(f, 0.82f), Solid(Hex(0xFFC107)), f.size.x * 0.98f);
  // The smaller size leaves the gold showing around the red; both calls need the same digits and
  // centre for that.
  c.Text(glyphs, "77", centre, Unit(f, 0.72f),
         Vertical(Hex(0xFF5252), Hex(0xB00020), centre.y - Unit(f, 0.3f), centre.y + Unit(f, 0.3f)),
         f.size.x * 0.86f);
}

void Bar(Canvas& c, GlyphSource& glyphs, const Rect& f) {
  const Rect bar{At(f, 0.5f, 0.52f), {f.size.x * 0.94f, f.size.y * 0.5f}};
  paint::GlossyPanel(c, bar, Hex(0xFFE27A), Hex(0xC98A00), Unit(f, 0.1f), Unit(f, 0.04f));
  c.Text(glyphs, "BAR", {bar.center.x, bar.center.y + Unit(f, 0.01f)}, Unit(f, 0.36f),
         Solid(Hex(0xB0001A)), bar.size.x * 0.86f);
}

// A green token marked +1: one more run for free. The two lamps differ in colour.
void OnceMore(Canvas& c, GlyphSource& glyphs, const Rect& f, bool second) {
  const Vec2 centre = At(f, 0.5f, 0.5f);
  const float r = Unit(f, 0.44f);
  const Color light = second ? Hex(0x9BF26B) : Hex(0x6BE3F2);
  const Color dark = second ? Hex(0x2F8F1E) : Hex(0x1E6F8F);
  c.Fill(Circle(centre, r), Solid(Hex(0xFFFFFF)));
  // At 0.88 of the radius, the token keeps a white ring 0.12 r wide.
  c.Fill(Circle(centre, r * 0.88f), Vertical(light, dark, centre.y - r, centre.y + r));
  c.Text(glyphs, "+1", {centre.x, centre.y + r * 0.04f}, r * 1.0f, Solid(Hex(0xFFFFFF)), r * 1.5f);
}

}  // namespace

void PaintSymbol(Canvas& canvas, GlyphSource& glyphs, int type, const Rect& frame) {
  // The painters mix places taken from width and height with sizes from a single unit, so a frame
  // that is not square would pull the parts out of line.
  const Rect f = paint::Square(frame, 0.5f, 0.5f, 1.0f);
  switch (type) {
    case 1:
      return Apple(canvas, f);
    case 2:
      return Orange(canvas, f);
    case 3:
      return Mango(canvas, f);
    case 4:
      return Bell(canvas, f);
    case 5:
      return Watermelon(canvas, f);
    case 6:
      return Star(canvas, f);
    case 7:
      return Sevens(canvas, glyphs, f);
    case 8:
      return Bar(canvas, glyphs, f);
    case 9:
      return OnceMore(canvas, glyphs, f, false);
    // Type 10, and also any type without a case of its own.
    default:
      return OnceMore(canvas, glyphs, f, true);
  }
}

void PaintRunLight(Canvas& canvas, int index, const Rect& frame) {
  // Index 1 is the green lamp; any other value gives the amber one.
  const bool once_more = index == 1;
  const Color rim = once_more ? Hex(0x00C853) : Hex(0xFF8F00);
  const Color core = once_more ? Hex(0x69F0AE) : Hex(0xFFD54F);
  const float radius = paint::Unit(frame, 0.16f);
  canvas.Fill(RoundRect(frame.center, frame.size, radius), Solid(rim));
  const Rect inner = paint::Inset(frame, paint::Unit(frame, 0.07f));
  canvas.Fill(RoundRect(inner.center, inner.size, radius * 0.7f), Solid(core));
  paint::Glow(canvas, frame.center, paint::Unit(frame, 0.45f), Hex(0xFFFFFF, 0.55f));
}

void PaintRateLight(Canvas& canvas, const Rect& frame) {
  const float radius = paint::Unit(frame, 0.3f);
  paint::GlossyPanel(canvas, paint::Inset(frame, 1), Hex(0xFF6B6B), Hex(0xC0182A), radius,
                     paint::Unit(frame, 0.08f));
}

void PaintSendLight(Canvas& canvas, const Rect& frame) {
  const Vec2 c = frame.center;
  const float r = paint::Unit(frame, 0.5f);
  paint::Glow(canvas, c, r, Hex(0x7FDBFF, 0.9f));
  std::vector<Vec2> star;
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 8;
    // Sixteen points, 22.5 degrees apart, make eight long rays with deep notches between.
    const float rr = (i % 2 == 0 ? 0.95f : 0.4f) * r;
    star.push_back({c.x + rr * std::sin(a), c.y - rr * std::cos(a)});
  }
  canvas.Fill(Polygon(star), Solid(Hex(0xFFFFFF)));
  canvas.Fill(Circle(c, r * 0.3f), Solid(Hex(0xFFFDE0)));
}

void PaintTopLight(Canvas& canvas, int index, const Rect& frame) {
  const Vec2 c = At(frame, 0.5f, 0.62f);
  const float r = paint::Unit(frame, 0.42f);
  // The clip ends at 0.62, the height of the circle's centre, which leaves the upper half as a
  // dome. The base starts at 0.78 - 0.15 = 0.63, just below it.
  const Shape dome = Intersect(Circle(c, r), Polygon({At(frame, 0, 0), At(frame, 1, 0),
                                                      At(frame, 1, 0.62f), At(frame, 0, 0.62f)}));
  canvas.Fill(RoundRect(At(frame, 0.5f, 0.78f), {frame.size.x * 0.9f, frame.size.y * 0.3f},
                        paint::Unit(frame, 0.06f)),
              Vertical(Hex(0x9AA3AD), Hex(0x4A525C), At(frame, 0, 0.64f).y, At(frame, 0, 0.94f).y));
  if (index == 0) {
    canvas.Fill(dome, Vertical(Hex(0x8C8C99), Hex(0x4D4D5C), c.y - r, c.y));
    return;
  }
  paint::Glow(canvas, At(frame, 0.5f, 0.45f), r * 1.1f, Hex(0xFFFFFF, 0.6f));
  canvas.Fill(dome, Solid(Hex(0xFFFFFF)));
  for (int i = 0; i < 4; ++i) {
    // Angles are radians from straight up. Index 1 gives -1.05, -0.35, 0.35 and 1.05, a symmetric
    // fan; index 2 adds half a step, giving -0.7, 0, 0.7 and 1.4.
    const float a = (static_cast<float>(i) + (index == 2 ? 0.5f : 0.0f)) * 0.7f - 1.05f;
    canvas.Fill(Segment(c, {c.x + r * 0.9f * std::sin(a), c.y - r * 0.9f * std::cos(a)},
                        paint::Unit(frame, 0.08f)),
                Solid(Hex(0xC8C8D8)));
  }
}

void PaintCompareLamp(Canvas& canvas, int index, const Rect& frame) {
  const bool big = index == 0;
  const Vec2 c = frame.center;
  const float r = paint::Unit(frame, 0.46f);
  const Color light = big ? Hex(0xFF8A8A) : Hex(0x8AC4FF);
  const Color dark = big ? Hex(0xC4101F) : Hex(0x1048C4);
  paint::Glow(canvas, c, r * 1.05f, light.WithAlpha(0.6f));
  canvas.Fill(Circle(c, r * 0.85f), Vertical(light, dark, c.y - r, c.y + r));
  const float s = r * 0.45f;
  // y grows downwards, so -1 points the arrow up for big. The tip lies s from the centre and the
  // base 0.6 s on the other side.
  const float dir = big ? -1.0f : 1.0f;
  canvas.Fill(
      Polygon(
          {{c.x, c.y + dir * s}, {c.x + s, c.y - dir * s * 0.6f}, {c.x - s, c.y - dir * s * 0.6f}}),
      Solid(Hex(0xFFFFFF, 0.9f)));
}

void PaintBetButton(Canvas& canvas, GlyphSource& glyphs, int index, const Rect& frame) {
  paint::GlossyPanel(canvas, paint::Inset(frame, 1), Hex(0x5B6CFF), Hex(0x1B1F7A),
                     paint::Unit(frame, 0.18f), paint::Unit(frame, 0.05f));
  // Buttons count from 0 and symbol types from 1, so index 0 shows the apple. At 0.78 of the
  // square, the picture leaves the panel visible around it.
  PaintSymbol(canvas, glyphs, index + 1, paint::Square(frame, 0.5f, 0.5f, 0.78f));
}

}  // namespace pa
