#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class Scene;

// The driver's dump of the kept rounds: per machine (by name) its rounds as stored, newest
// first, and the history page's view while it is open (page: machine, round, part, parts,
// rounds; null otherwise).
nlohmann::ordered_json DumpHistory(Scene& scene);

}  // namespace pa
