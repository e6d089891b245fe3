#pragma once

#include "platform/geometry.h"

namespace pa {

class Cs_MsgTip;
class GameObject;
class Scene;
struct Resources;

// The design sizes of the screens that carry a dialog.
inline constexpr Vec2 kPortraitDesign{480, 854};  // lobby, Little Mary
inline constexpr Vec2 kPokerDesign{640, 960};

// Builds a screen's message dialog under parent (the screen's root, standing at the centre
// of the design space): a modal overlay covering design_size with the box, its labels and
// the GO, OK and NO buttons bound as "MyBTN_GO", "MyBTN_OK", "MyBTN_NO". The dialog starts
// hidden, with its buttons hidden. Build it after the screen's other objects so it is drawn
// above them.
Cs_MsgTip* BuildMessageDialog(Scene& scene, GameObject* parent, Vec2 design_size);

// The sprite sheets of the dialog and of the round-over panel.
void RegisterMessageDialogResources(Resources& resources);

}  // namespace pa
