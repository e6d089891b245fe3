#pragma once

#include "platform/geometry.h"

namespace pa {

class Cs_TopLight;
class GameObject;
class Scene;
struct Resources;

// A decorative top lamp "TopLight" under parent, filling rect, with its three pictures.
Cs_TopLight* BuildTopLight(Scene& scene, GameObject* parent, Rect rect);

// Its sprite sheet.
void RegisterTopLightResources(Resources& resources);

}  // namespace pa
