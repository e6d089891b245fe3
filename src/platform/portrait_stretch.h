#pragma once

#include "platform/geometry.h"

namespace pa {

// How a screen laid out for its design frame fills a window taller than that frame (a phone
// held upright): the view grows in height to the window's shape, and the screen's parts (the
// children of its root) move apart from the view's centre by the same factor, keeping their
// size, so the extra height goes between them rather than to bars. Parts marked to grow (the
// big poker hand, the paytable) grow with it, up to their own limit; a picture that covers
// the whole design frame (a backdrop, a dialog's shade) covers the whole taller view.
struct PortraitStretch {
  float centre_y = 0;
  float factor = 1;  // the view's height over the design frame's; 1: the design layout
  Vec2 design_view;  // the design frame's size in design pixels

  bool Stretched() const { return factor > 1; }
  // Where a part centred at design height y stands in the taller view.
  float Spread(float y) const { return centre_y + (y - centre_y) * factor; }
};

// A window as narrow as a phone at 9:21 gets the whole of it; a narrower one keeps bars
// above and below beyond that shape.
inline constexpr float kNarrowestAspect = 9.0f / 21.0f;

// The view's height over the design frame's for a frame of design_aspect (width over
// height) drawn in a window of window_aspect: 1 for a window as wide as the frame or wider.
float PortraitFactor(float design_aspect, float window_aspect);

}  // namespace pa
