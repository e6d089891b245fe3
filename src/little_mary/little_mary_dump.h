#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class Scene;

// The Little Mary parts of the driver's dump. The screen's parts are left out (a discarded
// value) while the Little Mary screen is not the current screen.

// "little_mary": the stakes, the round's result and win, the gamble, the countdowns, the
// spin-count task, auto-play, the visit's totals, and the ring's lamps and send lights.
nlohmann::ordered_json DumpLittleMary(Scene& scene);
// "flows.Cs_PlayMaLi_UI" and "flows.Cs_MaLiOpen".
nlohmann::ordered_json DumpLittleMaryFlow(Scene& scene);
nlohmann::ordered_json DumpLightRingFlow(Scene& scene);
// "credits.MaLiData01": the machine's working balance, at any time.
nlohmann::ordered_json DumpMaLiCredits(Scene& scene);

}  // namespace pa
