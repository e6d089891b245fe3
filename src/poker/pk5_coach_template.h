#pragma once

namespace pa {

class GameObject;
class Play5PK;
class Scene;

// The coach on the poker screen: the HINT button in the top bar, the hint box over the
// paytable, the marks over the big hand's cards and the trainer's question.
void BuildPk5Coach(Scene& scene, GameObject* root, Play5PK* ui);

}  // namespace pa
