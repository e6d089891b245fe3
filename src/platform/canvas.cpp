#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/glyph_source.h"
#include "platform/text_layout.h"

namespace pa {
namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The distance from p to the segment a-b.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  // The projection is clamped to the two ends; a segment of no length counts as its point a
  // instead of dividing by zero.
  const float t =
      len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

struct GlyphRun {
  char32_t cp = 0;
  GlyphMetrics metrics;
  float pen = 0;
};

// Blends a glyph's coverage, scaled horizontally by squeeze, into the canvas.
template <class Blend>
void DrawGlyphMask(const GlyphMask& glyph, float left, float top, float squeeze, Blend blend) {
  const auto alpha = [&](int x, int y) -> float {
    if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.height) return 0.0f;
    return static_cast<float>(
               glyph.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width) +
                           static_cast<std::size_t>(x)]) /
           255.0f;
  };
  // One column more than the squeezed width, to hold the fading right edge.
  const int width = static_cast<int>(std::ceil(static_cast<float>(glyph.width) * squeeze)) + 1;
  for (int y = 0; y < glyph.height; ++y) {
    for (int dx = 0; dx < width; ++dx) {
      // Maps the centre of a target column back into the mask. At squeeze 0.5 column 0 reads
      // position 0.5, an even mix of mask columns 0 and 1; at squeeze 1 it reads 0 and copies the
      // mask unchanged.
      const float sx = (static_cast<float>(dx) + 0.5f) / squeeze - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx));
      const float t = sx - static_cast<float>(x0);
      const float a = alpha(x0, y) * (1 - t) + alpha(x0 + 1, y) * t;
      if (a > 0)
        blend(static_cast<int>(std::lround(left)) + dx, static_cast<int>(std::lround(top)) + y, a);
    }
  }
}

}  // namespace

Shape Circle(Vec2 c, float r) {
  return {[=](float x, float y) { return Length(x - c.x, y - c.y) - r; }, c.x - r, c.y - r, c.x + r,
          c.y + r};
}

Shape Ellipse(Vec2 c, float rx, float ry) {
  const float scale = std::min(rx, ry);
  // The zero line is the true edge, but other distances are approximate: with radii 20 and 10, a
  // point 30 from the centre along the long axis gives (1.5 - 1) * 10 = 5, not 10.
  return {[=](float x, float y) { return (Length((x - c.x) / rx, (y - c.y) / ry) - 1) * scale; },
          c.x - rx, c.y - ry, c.x + rx, c.y + ry};
}

Shape RoundRect(Vec2 c, Vec2 size, float radius) {
  const float hx = size.x / 2;
  const float hy = size.y / 2;
  radius = std::clamp(radius, 0.0f, std::min(hx, hy));
  return {[=](float x, float y) {
            // qx and qy are offsets from the corner circle's centre, folded into one quadrant. The
            // length term serves points beyond it, the min term points inside: at the middle of a
            // 100 x 40 rect with radius 10 they are -40 and -10, which gives -10 - 10 = -20, the
            // distance to the nearest edge.
            const float qx = std::fabs(x - c.x) - hx + radius;
            const float qy = std::fabs(y - c.y) - hy + radius;
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                   std::min(std::max(qx, qy), 0.0f) - radius;
          },
          c.x - hx, c.y - hy, c.x + hx, c.y + hy};
}

Shape Polygon(std::vector<Vec2> points) {
  Shape shape;
  shape.left = shape.top = std::numeric_limits<float>::max();
  shape.right = shape.bottom = std::numeric_limits<float>::lowest();
  for (const Vec2& p : points) {
    shape.left = std::min(shape.left, p.x);
    shape.right = std::max(shape.right, p.x);
    shape.top = std::min(shape.top, p.y);
    shape.bottom = std::max(shape.bottom, p.y);
  }
  shape.distance = [points = std::move(points)](float x, float y) {
    const Vec2 p{x, y};
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vec2 a = points[i];
      const Vec2 b = points[j];
      nearest = std::min(nearest, SegmentDistance(p, a, b));
      // Each edge that a ray from p to the right crosses flips inside, so doubly covered areas
      // become holes. The first test also rules out a.y == b.y, which keeps the division valid.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
    return inside ? -nearest : nearest;
  };
  return shape;
}

Shape Segment(Vec2 a, Vec2 b, float width) {
  const float h = width / 2;
  return {[=](float x, float y) {
            return SegmentDistance({x, y}, a, b) - h;
          },
          std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
          std::max(a.y, b.y) + h};
}

Shape Outline(const Shape& shape, float width) {
  const float h = width / 2;
  return {[d = shape.distance, h](float x, float y) { return std::fabs(d(x, y)) - h; },
          shape.left - h, shape.top - h, shape.right + h, shape.bottom + h};
}

Shape Intersect(const Shape& a, const Shape& b) {
  return {
      [da = a.distance, db = b.distance](float x, float y) { return std::max(da(x, y), db(x, y)); },
      std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
      std::min(a.bottom, b.bottom)};
}

Color Paint::At(float y) const {
  // Serves Solid, whose y0 and y1 are both 0, and avoids dividing by zero.
  if (y1 <= y0) return top;
  return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
}

Paint Solid(Color color) { return {color, color, 0, 0}; }
Paint Vertical(Color top, Color bottom, float y0, float y1) { return {top, bottom, y0, y1}; }

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      end_row_(height_),
      premultiplied_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4,
                     0.0f) {}

Rect Canvas::Frame() const {
  const auto w = static_cast<float>(width_);
  const auto h = static_cast<float>(height_);
  return {{w / 2, h / 2}, {w, h}};
}

void Canvas::LimitRows(int first, int end) {
  first_row_ = std::clamp(first, 0, height_);
  end_row_ = std::clamp(end, first_row_, height_);
}

void Canvas::Blend(int x, int y, const Color& color, float coverage) {
  if (x < 0 || y < first_row_ || x >= width_ || y >= end_row_) return;
  const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  float* px = &premultiplied_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(x)) *
                              4];
  px[0] = color.r * a + px[0] * (1 - a);
  px[1] = color.g * a + px[1] * (1 - a);
  px[2] = color.b * a + px[2] * (1 - a);
  px[3] = a + px[3] * (1 - a);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float softness) {
  softness = std::max(softness, 0.01f);
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.left - softness)));
  const int y0 = std::max(first_row_, static_cast<int>(std::floor(shape.top - softness)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.right + softness)) + 1);
  const int y1 = std::min(end_row_, static_cast<int>(std::ceil(shape.bottom + softness)) + 1);
  for (int y = y0; y < y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    const Color color = paint.At(py);
    for (int x = x0; x < x1; ++x) {
      const float d = shape.distance(static_cast<float>(x) + 0.5f, py);
      const float coverage = std::clamp(0.5f - d / softness, 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, color, coverage);
    }
  }
}

void Canvas::Text(GlyphSource& glyphs, std::string_view utf8, Vec2 centre, float pixels,
                  const Paint& paint, float max_width) {
  const int size = std::max(4, static_cast<int>(std::lround(pixels)));
  std::vector<GlyphRun> runs;
  float pen = 0;
  float ink_left = std::numeric_limits<float>::max();
  float ink_right = std::numeric_limits<float>::lowest();
  int ink_top = std::numeric_limits<int>::lowest();
  int ink_bottom = std::numeric_limits<int>::max();
  // The pen is not reset between lines, so text with a line break still comes out as one row.
  for (const std::u32string& line : DecodeTextLines(utf8)) {
    for (const char32_t cp : line) {
      GlyphRun run;
      run.cp = cp;
      run.pen = pen;
      if (!glyphs.Measure(cp, size, run.metrics)) continue;
      const GlyphMetrics& m = run.metrics;
      pen += static_cast<float>(m.advance);
      if (!IsLayoutBlank(cp)) {
        ink_left = std::min(ink_left, run.pen + static_cast<float>(m.min_x));
        ink_right = std::max(ink_right, run.pen + static_cast<float>(m.max_x));
        ink_top = std::max(ink_top, m.max_y);
        ink_bottom = std::min(ink_bottom, m.min_y);
      }
      runs.push_back(run);
    }
  }
  // Text of blanks alone leaves the ink bounds at their extreme start values, which must not reach
  // the arithmetic below.
  if (runs.empty() || ink_right < ink_left) return;
  const float ink_width = ink_right - ink_left;
  const float squeeze = max_width > 0 && ink_width > max_width ? max_width / ink_width : 1.0f;
  // Centres the ink, not the advance widths: ink from 2 to 202 with max_width 100 gives squeeze
  // 0.5 and an origin of centre.x - 51, so the ink starts at centre.x - 50.
  const float origin = centre.x - (ink_left + ink_width / 2) * squeeze;
  // Metrics count up from the baseline while the canvas counts down, hence the plus: ink from -4
  // to 20 puts the baseline 8 below the centre.
  const float baseline = centre.y + static_cast<float>(ink_top + ink_bottom) / 2;
  for (const GlyphRun& run : runs) {
    if (IsLayoutBlank(run.cp)) continue;
    const GlyphMask glyph = glyphs.Draw(run.cp, size);
    // DrawGlyphMask relies on width and height when it indexes alpha. Negative sizes count as 0
    // here, since the cast would make them huge.
    if (glyph.alpha.size() != static_cast<std::size_t>(std::max(glyph.width, 0)) *
                                  static_cast<std::size_t>(std::max(glyph.height, 0))) {
      continue;  // a mask that does not match its size is not drawn
    }
    const float top = baseline - static_cast<float>(run.metrics.ascent);
    DrawGlyphMask(glyph, origin + run.pen * squeeze, top, squeeze, [&](int x, int y, float a) {
      Blend(x, y, paint.At(static_cast<float>(y) + 0.5f), a);
    });
  }
}

bool Canvas::Opaque() const {
  for (std::size_t i = 3; i < premultiplied_.size(); i += 4) {
    // Compared after rounding, so the answer agrees with the alpha bytes of Rgba.
    if (ToChannel8(premultiplied_[i]) < 255) return false;
  }
  return true;
}

std::vector<std::uint8_t> Canvas::Rgba() const {
  std::vector<std::uint8_t> out(premultiplied_.size());
  for (std::size_t i = 0; i < premultiplied_.size(); i += 4) {
    const float a = premultiplied_[i + 3];
    for (std::size_t c = 0; c < 3; ++c) {
      // Undoes the premultiplying; a pixel with alpha 0 gets zeros instead of a division by zero.
      out[i + c] = a > 0 ? ToChannel8(premultiplied_[i + c] / a) : 0;
    }
    out[i + 3] = ToChannel8(a);
  }
  return out;
}

}  // namespace pa
