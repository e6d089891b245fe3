#pragma once

namespace pa {

class GameObject;
class Scene;
struct Resources;

// "Prefabs/MyLoading": the loading screen, a backdrop with the game's title and the blinking
// loading label (hidden until the first blink).
GameObject* BuildMyLoading(Scene& scene);

// The loading screen's template and sprite sheet.
void RegisterLoadingResources(Resources& resources);

}  // namespace pa
