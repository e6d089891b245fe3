#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace pa {

class GlyphSource;

// A shape as its signed distance in pixels (negative inside), with the box it lies in.
// Pixel coordinates have x to the right and y down, (0, 0) the top left corner.
struct Shape {
  std::function<float(float x, float y)> distance;
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float radius_x, float radius_y);
Shape RoundRect(Vec2 centre, Vec2 size, float radius);
Shape Polygon(std::vector<Vec2> points);
// A stroke of the given width from a to b with round ends.
Shape Segment(Vec2 a, Vec2 b, float width);
// A band of the given width along the shape's edge.
Shape Outline(const Shape& shape, float width);
// What lies inside both shapes.
Shape Intersect(const Shape& a, const Shape& b);

// A colour, or a vertical blend from top (at y0) to bottom (at y1).
struct Paint {
  Color top;
  Color bottom;
  float y0 = 0;
  float y1 = 1;

  Color At(float y) const;
};
Paint Solid(Color color);
Paint Vertical(Color top, Color bottom, float y0, float y1);

// A picture painted from shapes and text into a buffer of its own, anti-aliased over one
// pixel (or softer, for glows). It needs no window: a front end uploads the finished pixels.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The whole picture as a rect: centre and size in pixels.
  Rect Frame() const;

  void Fill(const Shape& shape, const Paint& paint, float softness = 1);
  // One line of text with its ink centred on centre, glyph by glyph from the source, so
  // symbols, digits and Chinese mix; squeezed to max_width when wider.
  void Text(GlyphSource& glyphs, std::string_view utf8, Vec2 centre, float pixels,
            const Paint& paint, float max_width = 0);

  // From now on only rows first to end (not included) take paint: a picture painted by the
  // same calls band after band comes out as painted whole.
  void LimitRows(int first, int end);

  // Red, green, blue, alpha bytes per pixel, rows from the top, straight alpha.
  std::vector<std::uint8_t> Rgba() const;
  // Every pixel is fully covered.
  bool Opaque() const;

 private:
  void Blend(int x, int y, const Color& color, float coverage);

  int width_;
  int height_;
  int first_row_ = 0;
  int end_row_;
  std::vector<float> premultiplied_;  // four floats per pixel
};

}  // namespace pa
