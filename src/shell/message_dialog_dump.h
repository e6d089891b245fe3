#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class Scene;

// The current screen's message dialog for the driver's dump: active, note, the captions of
// the shown buttons (GO, OK, NO; null when hidden) and mode. When the screen carries
// several (a part with its own), the topmost shown one, else the first. Null without one.
nlohmann::ordered_json DumpMessageDialog(Scene& scene);

}  // namespace pa
