#pragma once

namespace pa {

class GameObject;
class Scene;

// Builds the Little Mary screen "Prefabs/PlayMaLi_UI" (480 x 854 portrait): the controller on
// the root, the light ring with its top lamp, the eight bet buttons with their stake labels
// and press-and-hold, the play buttons, the balance, win, total-bet and compare displays, the
// two compare lamps, the double-win button, the two wait overlays, the round-over panel and
// the message dialog, all wired into the controller's fields.
GameObject* BuildPlayMaLiUi(Scene& scene);

}  // namespace pa
