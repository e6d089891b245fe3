#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class Scene;

// The driver's dump sections of the poker screen, left out while no poker screen is open:
// "poker" (the machine's state) and "flows.Play5PK" (its play flow).
nlohmann::ordered_json DumpPoker(Scene& scene);
nlohmann::ordered_json DumpPlay5PKFlow(Scene& scene);

}  // namespace pa
