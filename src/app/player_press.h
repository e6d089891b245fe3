#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pa {

class Button;
class GameObject;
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
// The shown object of the current screen named name, or "name[i]" for the i-th of that name
// (in the order of the screen's tree).
PressProblem FindShownObject(Scene& scene, const std::string& name, const GameObject*& target);
// A finger's press and release at the centre of the shown object of the current screen
// named name, or "name[i]" for the i-th of that name (in the order of the screen's tree).
// Whatever the pointer meets there takes it, as it would take a player's finger.
PressProblem TapAsPlayer(Scene& scene, PointerInput& pointer, const std::string& name);

}  // namespace pa
