/*
 * Works out the canvas's drawing size by applying one ratio to both CSS sides, which keeps the
 * shape apart from rounding.
 */
#include "web/canvas_backing.h"

#include <algorithm>
#include <cmath>

namespace pa::web {
namespace {

bool Usable(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

std::optional<BackingSize> BackingSizeFor(const CanvasLayout& layout, int design_width,
                                          int design_height) {
  if (!Usable(layout.css_width) || !Usable(layout.css_height) || design_width <= 0 ||
      design_height <= 0) {
    return std::nullopt;
  }
  const double device = Usable(layout.pixel_ratio) ? layout.pixel_ratio : 1.0;
  const double fit = std::min(layout.css_width / design_width, layout.css_height / design_height);
  // For a 480 x 800 design on a canvas of that size, fit is 1 and a pixel ratio of 3 is cut to 2,
  // giving 960 x 1600. At three times that canvas size, fit is 3 and the ratio stays at 1.
  const double ratio = std::min(device, std::max(1.0, kMaxDesignScale / fit));
  const auto pixels = [ratio](double css) {
    return static_cast<int>(std::max(1.0, std::round(css * ratio)));
  };
  return BackingSize{pixels(layout.css_width), pixels(layout.css_height)};
}

}  // namespace pa::web
