#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class Scene;

// The secondary controller's readiness flags (I_IsReady, R_IsReady) for the driver's dump;
// null while there is no controller.
nlohmann::ordered_json DumpSecondaryReadiness(Scene& scene);

}  // namespace pa
