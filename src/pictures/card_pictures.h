#pragma once

#include "platform/geometry.h"

namespace pa {

class Canvas;
class GlyphSource;

// Suit s (1 to 4, the rows of the card sheet): spades and clubs in black, hearts and
// diamonds in red, so the compare game's pairs are the two red suits (2 and 3) and the two
// black ones (1 and 4).
const char* SuitSymbol(int suit);
bool SuitIsRed(int suit);

// The face of card Num (1 to 52): suit (Num - 1) / 13 + 1, rank (Num - 1) % 13 + 1.
void PaintCardFace(Canvas& canvas, GlyphSource& glyphs, int num, const Rect& frame);
// Card back design 0 to 3 (others repeat them).
void PaintCardBack(Canvas& canvas, int design, const Rect& frame);
// The compare game's button pictures: [2k] normal and [2k + 1] highlighted picture of bet
// button k (suits 1 to 4, big, small, the red pair, the black pair); [16], [17] Compare;
// [18], [19] Score and Close.
// The share of a big or small bet button's width at each end that holds its arrows; the
// caption has the middle.
inline constexpr float kCompareArrowEnd = 0.16f;
void PaintCompareButton(Canvas& canvas, GlyphSource& glyphs, int index, const Rect& frame);

}  // namespace pa
