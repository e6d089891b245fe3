#pragma once

#include <string>

#include "app/player_press.h"

namespace pa {

class PointerInput;
class Scene;

// A key pressed on the current screen: it clicks the first button it stands for that a
// player could press (shown, usable, not covered), as the pointer would. Returns what kept
// it from pressing anything: an unknown key, no button for it here, or why none was usable.
PressProblem PressKey(Scene& scene, PointerInput& pointer, const std::string& key);

}  // namespace pa
