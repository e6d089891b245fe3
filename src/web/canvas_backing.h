#pragma once

#include <optional>

namespace pa::web {

// The canvas as the page lays it out: its size in CSS pixels and the screen's device
// pixels per CSS pixel.
struct CanvasLayout {
  double css_width = 0;
  double css_height = 0;
  double pixel_ratio = 1;
};

struct BackingSize {
  int width = 0;
  int height = 0;
  bool operator==(const BackingSize&) const = default;
};

// How many pixels the canvas draws into, its shape the shape it is shown at: one per device
// pixel for a sharp picture, but no more than kMaxPixels in all, since the page's own work
// of a frame grows with every pixel (a slow phone at 3x keeps its frame rate so: a 390 x 844
// phone draws 608 x 1316); never fewer than one per CSS pixel on screens of one device pixel
// or more. None when the canvas has no usable size (hidden, collapsed, or not a number).
inline constexpr double kMaxPixels = 800'000;
std::optional<BackingSize> BackingSizeFor(const CanvasLayout& layout);

}  // namespace pa::web
