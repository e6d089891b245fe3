/*
 * Works out a canvas's drawing size by scaling both CSS sides with one ratio, which keeps the
 * shape up to rounding.
 */
#include "web/canvas_backing.h"

#include <algorithm>
#include <cmath>

namespace pa::web {
namespace {

bool Usable(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

std::optional<BackingSize> BackingSizeFor(const CanvasLayout& layout) {
  if (!Usable(layout.css_width) || !Usable(layout.css_height)) return std::nullopt;
  const double device = Usable(layout.pixel_ratio) ? layout.pixel_ratio : 1.0;
  // For 390 x 844 this is the root of 800000 / 329160, about 1.559.
  const double within_budget = std::sqrt(kMaxPixels / (layout.css_width * layout.css_height));
  // The floor of 1 lets a canvas that is over the budget in CSS pixels alone exceed it; a device
  // ratio below 1 still wins.
  const double ratio = std::min(device, std::max(1.0, within_budget));
  const auto pixels = [ratio](double css) {
    return static_cast<int>(std::max(1.0, std::round(css * ratio)));
  };
  return BackingSize{pixels(layout.css_width), pixels(layout.css_height)};
}

}  // namespace pa::web
