#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class Scene;

// The driver's dump of the lobby screens, each left out while its screen is not open:
// the loading screen's step (flows.MyLoading) and its blink state (loading: Pa, T_cnt,
// Isshow), and the lobby's network toggle (lobby: Ads_Showmode).
nlohmann::ordered_json DumpLoadingFlow(Scene& scene);
nlohmann::ordered_json DumpLoading(Scene& scene);
nlohmann::ordered_json DumpLobby(Scene& scene);

}  // namespace pa
