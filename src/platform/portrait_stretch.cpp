/*
 * Turns two width-over-height ratios into a view's height factor.
 */
#include "platform/portrait_stretch.h"

#include <algorithm>

namespace pa {

float PortraitFactor(float design_aspect, float window_aspect) {
  // The negated comparisons also catch NaN.
  if (!(design_aspect > 0) || !(window_aspect > 0) || window_aspect >= design_aspect) return 1;
  return design_aspect / std::max(window_aspect, kNarrowestAspect);
}

}  // namespace pa
