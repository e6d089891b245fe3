#pragma once

#include "platform/geometry.h"

namespace pa {

class Canvas;
class GlyphSource;

// The Little Mary machine's pictures, each painted into a frame of the canvas (pixels, y
// down). Symbols are lamp types 1 to 10: apple, orange, mango, bell, watermelon, star, 77,
// BAR, and the two once-more lamps.
void PaintSymbol(Canvas& canvas, GlyphSource& glyphs, int type, const Rect& frame);
// The lit lamp behind a ring symbol: [0] a paid run (warm yellow), [1] a once-more run (green).
void PaintRunLight(Canvas& canvas, int index, const Rect& frame);
// A lit multiplier lamp (its label shows the multiplier).
void PaintRateLight(Canvas& canvas, const Rect& frame);
// The light that travels round the ring for a send light.
void PaintSendLight(Canvas& canvas, const Rect& frame);
// The top lamp: [0] idle, [1] and [2] the two alternating lit pictures (pale, so the
// lamp's tint shows).
void PaintTopLight(Canvas& canvas, int index, const Rect& frame);
// The big/small lamps: [0] big (red, pointing up), [1] small (blue, pointing down).
void PaintCompareLamp(Canvas& canvas, int index, const Rect& frame);
// The bet button of symbol index + 1.
void PaintBetButton(Canvas& canvas, GlyphSource& glyphs, int index, const Rect& frame);

}  // namespace pa
