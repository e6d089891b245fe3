#pragma once

namespace pa {

struct Resources;

// The Little Mary folder's templates ("Prefabs/PlayMaLi_UI", the ring's parts), sprite
// sheets and clips; also the screen's path (for the lobby) and the modes of its dialog and
// round-over panel. The app core calls this once at start.
void RegisterLittleMaryResources(Resources& resources);

}  // namespace pa
