/*
 * Paints playing cards and the compare game's buttons from plain shapes and text, scaled to the
 * frame given. PaintCardFace splits the card number into suit and rank, lays down the border and
 * face, and hands the rest to Corner and then Court or Pips; PaintCardBack fills a panel and clips
 * a pattern to it. PaintCompareButton picks colours by index and adds CompareBetMark on bet
 * buttons only. Later fills cover earlier ones, so each painter works from back to front.
 */
#include "pictures/card_pictures.h"

#include <array>
#include <cmath>
#include <string>

#include "pictures/paint_kit.h"
#include "platform/canvas.h"

namespace pa {
namespace {

using paint::At;
using paint::Hex;
using paint::Unit;

constexpr int kRanks = 13;
constexpr std::array<const char*, kRanks> kRankNames = {"A", "2", "3",  "4", "5", "6", "7",
                                                        "8", "9", "10", "J", "Q", "K"};
// Suits and ranks count from 1, so lookups here and in kRankNames subtract 1.
constexpr std::array<const char*, 4> kSuits = {"\u2660", "\u2665", "\u2666", "\u2663"};

Color InkOf(int suit) { return SuitIsRed(suit) ? Hex(0xD0142C) : Hex(0x161A22); }

// Pip places for ranks 2 to 10 on a 3 x 7 grid of the card's middle.
struct Pip {
  float u;
  float v;
};
// Indexed by rank itself, with places as shares of the field that Pips lays out. Entry 0 is only a
// filler, and Pips draws the ace without coming here.
const std::array<std::vector<Pip>, 11>& PipLayouts() {
  static const std::array<std::vector<Pip>, 11> kLayouts = {{
      {},
      {{0.5f, 0.5f}},
      {{0.5f, 0.28f}, {0.5f, 0.72f}},
      {{0.5f, 0.25f}, {0.5f, 0.5f}, {0.5f, 0.75f}},
      {{0.24f, 0.28f}, {0.76f, 0.28f}, {0.24f, 0.72f}, {0.76f, 0.72f}},
      {{0.24f, 0.28f}, {0.76f, 0.28f}, {0.5f, 0.5f}, {0.24f, 0.72f}, {0.76f, 0.72f}},
      {{0.24f, 0.28f},
       {0.76f, 0.28f},
       {0.24f, 0.5f},
       {0.76f, 0.5f},
       {0.24f, 0.72f},
       {0.76f, 0.72f}},
      {{0.24f, 0.28f},
       {0.76f, 0.28f},
       {0.5f, 0.39f},
       {0.24f, 0.5f},
       {0.76f, 0.5f},
       {0.24f, 0.72f},
       {0.76f, 0.72f}},
      {{0.24f, 0.26f},
       {0.76f, 0.26f},
       {0.24f, 0.42f},
       {0.76f, 0.42f},
       {0.24f, 0.58f},
       {0.76f, 0.58f},
       {0.24f, 0.74f},
       {0.76f, 0.74f}},
      {{0.24f, 0.2f},
       {0.76f, 0.2f},
       {0.24f, 0.4f},
       {0.76f, 0.4f},
       {0.5f, 0.3f},
       {0.24f, 0.6f},
       {0.76f, 0.6f},
       {0.24f, 0.8f},
       {0.76f, 0.8f}},
      {{0.24f, 0.2f},
       {0.76f, 0.2f},
       {0.5f, 0.3f},
       {0.24f, 0.4f},
       {0.76f, 0.4f},
       {0.24f, 0.6f},
       {0.76f, 0.6f},
       {0.5f, 0.7f},
       {0.24f, 0.8f},
       {0.76f, 0.8f}},
  }};
  return kLayouts;
}

void Corner(Canvas& c, GlyphSource& glyphs, const Rect& f, int suit, int rank, float u, float v) {
  const Paint ink = Solid(InkOf(suit));
  const float w = f.size.x;
  c.Text(glyphs, kRankNames[static_cast<std::size_t>(rank - 1)], At(f, u, v), w * 0.26f, ink,
         w * 0.26f);
  c.Text(glyphs, kSuits[static_cast<std::size_t>(suit - 1)], At(f, u, v + 0.14f), w * 0.2f, ink);
}

// Jack, Queen and King: a coloured court panel with the big letter and the suit.
void Court(Canvas& c, GlyphSource& glyphs, const Rect& f, int suit, int rank) {
  static constexpr std::array<std::uint32_t, 3> kPanel = {0x3E7BFA, 0xB04BE0, 0xF2A516};
  const Rect panel{At(f, 0.55f, 0.52f), {f.size.x * 0.56f, f.size.y * 0.62f}};
  // Only ranks 11 to 13 may come here: 11 takes the first panel colour, 13 the last.
  const Color colour = Hex(kPanel[static_cast<std::size_t>(rank - 11)]);
  c.Fill(RoundRect(panel.center, panel.size, Unit(f, 0.08f)), Solid(colour));
  // The smaller cream panel leaves the coloured one showing as a frame.
  c.Fill(RoundRect(panel.center, paint::Inset(panel, Unit(f, 0.04f)).size, Unit(f, 0.06f)),
         Solid(Hex(0xFFF8E7)));
  const Paint ink = Solid(InkOf(suit));
  c.Text(glyphs, kRankNames[static_cast<std::size_t>(rank - 1)], At(panel, 0.5f, 0.4f),
         panel.size.y * 0.5f, ink);
  c.Text(glyphs, kSuits[static_cast<std::size_t>(suit - 1)], At(panel, 0.5f, 0.8f),
         panel.size.y * 0.26f, ink);
}

void Pips(Canvas& c, GlyphSource& glyphs, const Rect& f, int suit, int rank) {
  // The field sits right of the middle to leave room for the corner index: its left edge is at
  // 0.57 - 0.33 = 0.24 of the face's width, and the left pip column at 0.24 + 0.24 * 0.66, about
  // 0.40.
  const Rect field{At(f, 0.57f, 0.5f), {f.size.x * 0.66f, f.size.y * 0.9f}};
  const Paint ink = Solid(InkOf(suit));
  const char* symbol = kSuits[static_cast<std::size_t>(suit - 1)];
  if (rank == 1) {
    c.Text(glyphs, symbol, At(field, 0.5f, 0.5f), f.size.x * 0.62f, ink);
    return;
  }
  // Pips shrink as the rows get closer: 0.3 for 2 and 3, 0.22 for 4 to 8, 0.2 for 9 and 10.
  const float size = f.size.x * (rank <= 3 ? 0.3f : rank >= 9 ? 0.2f : 0.22f);
  for (const Pip& p : PipLayouts()[static_cast<std::size_t>(rank)]) {
    c.Text(glyphs, symbol, At(field, p.u, p.v), size, ink);
  }
}

// Back patterns, each kept inside the back's panel.
void Diagonals(Canvas& c, const Rect& f, const Shape& clip, float pitch, float width, int slant,
               Color colour) {
  const float top = paint::UpperEdge(f);
  const float bottom = paint::LowerEdge(f);
  // Each stripe shifts sideways by the full height on its way down. Slanting right, stripes that
  // start up to one height left of the frame still cross it; slanting left, those up to one height
  // past its right side do. The range serves both, and the clip cuts the surplus. The pitch must
  // be above 0 or the loop does not end.
  for (float d = -f.size.y; d < f.size.x + f.size.y; d += pitch) {
    const float x = f.Left() + d;
    c.Fill(Intersect(Segment({x, top}, {x + static_cast<float>(slant) * f.size.y, bottom}, width),
                     clip),
           Solid(colour));
  }
}

void Lattice(Canvas& c, const Rect& f, const Shape& clip, float pitch, Color colour) {
  Diagonals(c, f, clip, pitch, pitch * 0.18f, 1, colour);
  Diagonals(c, f, clip, pitch, pitch * 0.18f, -1, colour);
}

void Rings(Canvas& c, const Rect& f, const Shape& clip, float pitch, Color colour) {
  // Going up to one pitch past the far sides lets rings centred just outside show their inner part
  // there.
  for (float y = paint::UpperEdge(f); y < paint::LowerEdge(f) + pitch; y += pitch) {
    for (float x = f.Left(); x < f.Right() + pitch; x += pitch) {
      c.Fill(Intersect(Outline(Circle({x, y}, pitch * 0.36f), pitch * 0.12f), clip), Solid(colour));
    }
  }
}

void Star(Canvas& c, Vec2 centre, float r, Color colour) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 5;
    // Points alternate between tips and notches, 36 degrees apart. Angle 0 gives (0, -r), so the
    // first tip points up.
    const float rr = i % 2 == 0 ? r : r * 0.42f;
    points.push_back({centre.x + rr * std::sin(a), centre.y - rr * std::cos(a)});
  }
  c.Fill(Polygon(points), Solid(colour));
}

// The bet a compare button stands for, drawn at both ends of the button so its centred
// caption (the multiplier, or BIG and SMALL) stays readable: one suit twice, the two suits
// of a pair, or an arrow up (big) or down (small) in each end.
void CompareBetMark(Canvas& c, GlyphSource& glyphs, int bet, const Rect& f) {
  const float h = f.size.y;
  const Vec2 left = At(f, 0.17f, 0.5f);
  const Vec2 right = At(f, 0.83f, 0.5f);
  const auto suit_mark = [&](int suit, Vec2 where) {
    // The white disc keeps red and black ink readable on both the normal and the lit button.
    c.Fill(Circle(where, h * 0.27f), Solid(Hex(0xFFFFFF)));
    c.Text(glyphs, kSuits[static_cast<std::size_t>(suit - 1)], where, h * 0.4f, Solid(InkOf(suit)));
  };
  // Big and small have long captions: their arrows keep to the ends, clear of the caption.
  const auto arrows = [&](float direction) {
    for (const float u : {kCompareArrowEnd / 2, 1 - kCompareArrowEnd / 2}) {
      const Vec2 centre = At(f, u, 0.5f);
      // Half of 0.16 centres the arrow in its end strip, and a half width of 0.45 * 0.16 = 0.072
      // makes it 0.144 wide, inside the strip.
      const float half_width = f.size.x * kCompareArrowEnd * 0.45f;
      const float half_height = h * 0.28f;
      const float tip = centre.y + direction * half_height;
      // For a 100 by 40 button pointing up, half_width is 7.2 and half_height 11.2: the tip lies
      // 11.2 above the centre, the neck 7.2 * 1.3 = 9.36 below the tip, the tail 11.2 below the
      // centre. Head length follows the width and total length the height, so beyond about six
      // times as wide as high the neck would pass the tail.
      const float neck = tip - direction * half_width * 1.3f;
      const float tail = centre.y - direction * half_height;
      const float shaft = half_width * 0.45f;
      const Shape arrow = Polygon({{centre.x, tip},
                                   {centre.x + half_width, neck},
                                   {centre.x + shaft, neck},
                                   {centre.x + shaft, tail},
                                   {centre.x - shaft, tail},
                                   {centre.x - shaft, neck},
                                   {centre.x - half_width, neck}});
      c.Fill(arrow, Solid(Hex(0xFFE066)));
      c.Fill(Outline(arrow, std::max(1.0f, h * 0.02f)), Solid(Hex(0x6B4A00)));
    }
  };
  switch (bet) {
    case 0:
    case 1:
    case 2:
    case 3:
      suit_mark(bet + 1, left);
      suit_mark(bet + 1, right);
      break;
    case 4:
      arrows(-1);  // up: y grows downwards
      break;
    case 5:
      arrows(1);
      break;
    case 6:
      suit_mark(2, left);
      suit_mark(3, right);
      break;
    // Bet 7, the black pair: PaintCompareButton sends only buttons below 8.
    default:
      suit_mark(1, left);
      suit_mark(4, right);
      break;
  }
}

}  // namespace

// Wraps around the table: 1 to 4 give entries 0 to 3, and 5 gives entry 0 again.
const char* SuitSymbol(int suit) { return kSuits[static_cast<std::size_t>((suit + 3) % 4)]; }
bool SuitIsRed(int suit) { return suit == 2 || suit == 3; }

void PaintCardFace(Canvas& canvas, GlyphSource& glyphs, int num, const Rect& frame) {
  // Card 27 gives 26 / 13 + 1 = 3 and 26 % 13 + 1 = 1, the ace of suit 3. A number outside 1 to 52
  // would lead to lookups beyond the suit or rank table.
  const int suit = (num - 1) / kRanks + 1;
  const int rank = (num - 1) % kRanks + 1;
  const float radius = Unit(frame, 0.09f);
  canvas.Fill(RoundRect(frame.center, frame.size, radius), Solid(Hex(0x9AA0AA)));
  // At least one unit of border stays, however small the card.
  const Rect face = paint::Inset(frame, std::max(1.0f, Unit(frame, 0.02f)));
  canvas.Fill(
      RoundRect(face.center, face.size, radius * 0.85f),
      Vertical(Hex(0xFFFFFF), Hex(0xF1F1EC), paint::UpperEdge(face), paint::LowerEdge(face)));
  Corner(canvas, glyphs, face, suit, rank, 0.17f, 0.12f);
  if (rank > 10) {
    Court(canvas, glyphs, face, suit, rank);
  } else {
    Pips(canvas, glyphs, face, suit, rank);
  }
}

void PaintCardBack(Canvas& canvas, int design, const Rect& frame) {
  static constexpr std::array<std::uint32_t, 4> kColours = {0xC62828, 0x1565C0, 0x2E7D32, 0x6A1B9A};
  // The remainder of a negative number is negative or zero in C++, hence the second step: -1 gives
  // -1, then 3.
  design = ((design % 4) + 4) % 4;
  const float radius = Unit(frame, 0.09f);
  canvas.Fill(RoundRect(frame.center, frame.size, radius), Solid(Hex(0xFFFFFF)));
  const Rect inner = paint::Inset(frame, Unit(frame, 0.07f));
  const Color colour = Hex(kColours[static_cast<std::size_t>(design)]);
  const Shape panel = RoundRect(inner.center, inner.size, radius * 0.6f);
  canvas.Fill(panel, Solid(colour));
  const float pitch = Unit(frame, 0.16f);
  const Color line = Hex(0xFFFFFF, 0.35f);
  switch (design) {
    case 0:
      Lattice(canvas, inner, panel, pitch, line);
      break;
    case 1:
      Diagonals(canvas, inner, panel, pitch, pitch * 0.4f, 1, line);
      break;
    case 2:
      Rings(canvas, inner, panel, pitch, line);
      break;
    default:
      Rings(canvas, inner, panel, pitch * 0.7f, Hex(0xFFFFFF, 0.15f));
      Star(canvas, inner.center, Unit(inner, 0.36f), Hex(0xFFD54F));
      break;
  }
  canvas.Fill(Outline(RoundRect(frame.center, paint::Inset(frame, 0.5f).size, radius), 1.0f),
              Solid(Hex(0x9AA0AA)));
}

void PaintCompareButton(Canvas& canvas, GlyphSource& glyphs, int index, const Rect& frame) {
  // Odd indexes are the lit pictures, so index 17 is button 8, lit. Captions are not drawn here.
  const bool lit = index % 2 == 1;
  const int button = index / 2;
  const Rect f = paint::Inset(frame, 1);
  const float radius = Unit(f, 0.22f);
  const float rim = Unit(f, 0.06f);
  if (button < 8) {
    paint::GlossyPanel(canvas, f, lit ? Hex(0xFFE066) : Hex(0x4B6BDB),
                       lit ? Hex(0xE08E00) : Hex(0x1A2A7A), radius, rim);
    CompareBetMark(canvas, glyphs, button, f);
  } else if (button == 8) {
    paint::GlossyPanel(canvas, f, lit ? Hex(0xB6FF8A) : Hex(0x4CD964),
                       lit ? Hex(0x3E9B12) : Hex(0x1B7A2E), radius, rim);
  } else {
    paint::GlossyPanel(canvas, f, lit ? Hex(0xFFD08A) : Hex(0xFF9F43),
                       lit ? Hex(0xC25E00) : Hex(0xA34700), radius, rim);
  }
}

}  // namespace pa
