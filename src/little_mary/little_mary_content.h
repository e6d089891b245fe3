#pragma once

namespace pa {

struct Resources;

// The Little Mary folder's templates ("Prefabs/PlayMaLi_UI", the ring's parts), sprite
// sheets and clips. Called once at start by both front ends.
void RegisterLittleMaryResources(Resources& resources);

}  // namespace pa
