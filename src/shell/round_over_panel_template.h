#pragma once

#include "platform/geometry.h"

namespace pa {

class Cs_OverShow;
class GameObject;
class Scene;

// Builds the round-over panel under parent (the screen's root, at the centre of the design
// space): a modal overlay covering design_size with the titled totals Txt_Bet and Txt_win
// and the Next button bound as "Fun_Btn_Next". The panel starts hidden. Build it after the
// screen's other objects so it is drawn above them. Its sprites are the dialog's
// (RegisterMessageDialogResources).
Cs_OverShow* BuildRoundOverPanel(Scene& scene, GameObject* parent, Vec2 design_size);

}  // namespace pa
