#pragma once

namespace pa {

class GameObject;
class Scene;
struct Resources;

// The send light's part: an inactive object with its Cs_SendLight and moving-light picture;
// SetGo places it in the ring and activates it.
GameObject* BuildSendLight(Scene& scene);

// Its sheet, its two clips and the part template "Prefabs/SendLight".
void RegisterSendLightResources(Resources& resources);

}  // namespace pa
