#pragma once

namespace pa {

class GameObject;
class Scene;

// Builds the compare game in the poker screen's 640 x 960 design space: a modal panel
// covering it, centred on its root (the poker screen places the root at the centre), with
// the history row, the big card, the selection hint, the eight bet buttons, Compare, Score
// and Close, and the level, stake and win labels; captions in English or Chinese.
GameObject* BuildCompareUI(Scene& scene, bool english);

}  // namespace pa
