#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class Scene;

// What the primary side has ready to show, for the driver's dump: per full-screen kind,
// whether the controller holds an advert the network can show, and whether a fresh
// app-open advert is there. Null while there is no primary controller.
nlohmann::ordered_json DumpPrimaryReadiness(Scene& scene);

}  // namespace pa
