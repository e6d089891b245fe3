#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pa {

class Button;
class PointerInput;
class Scene;

// Pressing a button as a player would. The candidates are the buttons bound to a handler
// on the current screen (its open dialog included); a player can press one that is shown,
// interactable and the first thing the pointer meets at its centre. Each function returns
// what keeps a player from it, or nothing.
using PressProblem = std::optional<std::string>;

// The shown buttons bound to handler, in drawing order.
PressProblem FindShownButtons(Scene& scene, const std::string& handler,
                              std::vector<Button*>& shown);
// The button a player could press for handler (the topmost, when several are usable).
PressProblem FindPressableButton(Scene& scene, const std::string& handler, Button*& target);
// A click (down and up) at the centre of that button.
PressProblem PressAsPlayer(Scene& scene, PointerInput& pointer, const std::string& handler);

}  // namespace pa
