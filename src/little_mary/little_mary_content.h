#pragma once

namespace pa {

struct Resources;

// The Little Mary folder's templates ("Prefabs/PlayMaLi_UI", the ring's parts), sprite
// sheets and clips; also the modes of its dialog and round-over panel. Its descriptor names
// this; the app calls it once per scene.
void RegisterLittleMaryResources(Resources& resources);

}  // namespace pa
