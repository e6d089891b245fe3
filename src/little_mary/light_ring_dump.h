#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class Cs_MaLiOpen;
class Scene;

// The light ring's part of the Little Mary dump: "OpenFlow_PB", "lit_lamps" (the ring lamps
// shown now, by lamp number), "lit_rate_lamps" (the multiplier lamps shown now) and
// "send_lights" (every live send light of the scene: its lamp "S_inx", target "E_inx" and
// "Run_Pa").
nlohmann::ordered_json DumpLightRing(const Cs_MaLiOpen& ring);

}  // namespace pa
