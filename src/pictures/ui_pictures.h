#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace pa {

class Canvas;

// Pictures of the screens' panels and buttons, each painted into a frame of the canvas.
void PaintBackdrop(Canvas& canvas, std::uint32_t top_rgb, std::uint32_t bottom_rgb,
                   const Rect& frame);
void PaintButton(Canvas& canvas, std::uint32_t light_rgb, std::uint32_t dark_rgb,
                 const Rect& frame);
// A dark inset frame with a gold rim, behind numbers and captions.
void PaintDisplayPanel(Canvas& canvas, const Rect& frame);
// A dialog box: deep blue with a gold rim, under white text.
void PaintDialogBox(Canvas& canvas, const Rect& frame);
// A dark veil over the screen.
void PaintVeil(Canvas& canvas, const Rect& frame);
// The sound switch: [0] sound on (a speaker with waves), [1] off (a speaker struck out).
void PaintSoundSwitch(Canvas& canvas, int index, const Rect& frame);
// A hint strip: an arrow pointing down at each end, the hint text between them.
void PaintHintArrow(Canvas& canvas, const Rect& frame);
// A small play mark at the left end of a button: the free credits come from a video.
void PaintPlayMark(Canvas& canvas, const Rect& frame);
// A gold coin.
void PaintCoin(Canvas& canvas, const Rect& frame);
// The mark under a held card: a bright bar with a tick.
void PaintHoldMark(Canvas& canvas, const Rect& frame);
// The badge behind a hand's result: red with a gold rim.
void PaintBadge(Canvas& canvas, const Rect& frame);
// The picture for a sheet that has no painter of its own: a neutral rounded panel.
void PaintNeutral(Canvas& canvas, const Rect& frame);

}  // namespace pa
