#pragma once

#include "platform/geometry.h"

namespace pa {

class Cs_MaLiOpen;
class GameObject;
class Scene;
struct Resources;

// The light ring's part of the Little Mary screen, for the screen's template builder: an
// object "MaLiOpen" at centre under parent, holding the Cs_MaLiOpen component, the 24 ring
// lamps "Light_00 (0)" ... "Light_00 (23)" in board order (clockwise from the top left
// corner, a square of seven lamps a side round a free central panel of
// kLightRingPanelSize) with their symbol pictures, and the six multiplier lamps labelled with
// the Rate1 and Rate2 multipliers in a row along the top of the panel. The component's
// fields are wired; the caller keeps the returned pointer as its MaLiOpen.
Cs_MaLiOpen* BuildLightRing(Scene& scene, GameObject* parent, Vec2 centre);

// Outer size of the ring and the free panel inside it (the row of multiplier lamps takes
// the top kLightRingRateRowHeight of that panel).
inline constexpr float kLightRingLampPitch = 64;
inline constexpr Vec2 kLightRingSize{7 * kLightRingLampPitch, 7 * kLightRingLampPitch};
inline constexpr Vec2 kLightRingPanelSize{5 * kLightRingLampPitch, 5 * kLightRingLampPitch};
inline constexpr float kLightRingRateRowHeight = 48;

// The sprite sheets and clips of the ring, the send light and the top lamp, and the send
// light's part template "Prefabs/SendLight". Called once from the Little Mary folder's
// registration.
void RegisterLightRingResources(Resources& resources);

}  // namespace pa
