/*
 * Finds buttons and objects on the current screen and works the pointer at their centres, so
 * presses take the same route as a player's. Button searches narrow in stages, from bound to shown
 * to interactable to uncovered, and the first stage that leaves nothing gives the message
 * returned. PressAsPlayer builds on that chain, while TapAsPlayer looks an object up by name and
 * leaves it to the pointer what gets hit.
 */
#include "app/player_press.h"

#include <string>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/pointer_input.h"
#include "platform/scene.h"

namespace pa {
namespace {

// The buttons of the current screen bound to handler, in drawing order.
std::vector<Button*> BoundButtons(Scene& scene, const std::string& handler) {
  std::vector<Button*> found;
  const GameObject* screen = scene.CurrentScreen();
  for (GameObject* object : scene.DrawOrder()) {
    // Climbs the parents until it meets the screen; an object outside the screen's tree ends at
    // null and is skipped. With no screen open, nothing is found.
    const GameObject* up = object;
    while (up != nullptr && up != screen) up = up->Parent();
    Button* button = up ? object->GetComponent<Button>() : nullptr;
    if (button != nullptr && button->Handler() == handler) found.push_back(button);
  }
  return found;
}

// name[i] as name and i; a plain name is index 0. False when the index is not a number.
bool SplitIndex(const std::string& name, std::string& base, std::size_t& index) {
  base = name;
  index = 0;
  const std::size_t open = name.find('[');
  if (open == std::string::npos) return true;
  // Refuses an index that is empty or does not end the name: "coin[]" has its bracket at 4 and
  // size 6, so 4 + 2 >= 6.
  if (name.back() != ']' || open + 2 >= name.size()) return false;
  const std::string digits = name.substr(open + 1, name.size() - open - 2);
  // Four digits at most keep std::stoi within range. "coin[12]" gives base "coin" and index 12.
  if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  base = name.substr(0, open);
  index = static_cast<std::size_t>(std::stoi(digits));
  return true;
}

// Parents come before their children and the starting object counts too; this order decides what
// name[i] means.
void CollectNamed(GameObject* object, const std::string& name, std::vector<GameObject*>& found) {
  if (object->Name() == name) found.push_back(object);
  for (GameObject* child : object->Children()) CollectNamed(child, name, found);
}

}  // namespace

PressProblem FindShownButtons(Scene& scene, const std::string& handler,
                              std::vector<Button*>& shown) {
  if (scene.CurrentScreen() == nullptr) return "no screen is open";
  const std::vector<Button*> bound = BoundButtons(scene, handler);
  if (bound.empty()) return "no button " + handler + " on the screen";
  // Cleared only after the first two checks, so on those failures the caller's list is left as it
  // was.
  shown.clear();
  for (Button* b : bound) {
    if (b->Object().ActiveInHierarchy()) shown.push_back(b);
  }
  if (shown.empty()) return "button " + handler + " is hidden";
  return std::nullopt;
}

PressProblem FindPressableButton(Scene& scene, const std::string& handler, Button*& target) {
  std::vector<Button*> shown;
  if (auto problem = FindShownButtons(scene, handler, shown)) return problem;
  target = nullptr;
  for (Button* b : shown) {
    // No break: later in drawing order means further on top, so the last usable button wins.
    if (b->Interactable()) target = b;
  }
  if (target == nullptr) return "button " + handler + " is not interactable";
  const GameObject* hit = HitTest(scene, target->Object().WorldPosition());
  // Any other object hit at the centre counts as cover, even a child of the button. A lower usable
  // button is not tried instead.
  if (hit == &target->Object()) return std::nullopt;
  // Cleared so that a covered button is not handed back along with a problem.
  target = nullptr;
  if (hit == nullptr) return "button " + handler + " has no area to press";
  return "button " + handler + " is covered by " + (hit->IsModal() ? "the modal " : "") +
         hit->Name();
}

PressProblem PressAsPlayer(Scene& scene, PointerInput& pointer, const std::string& handler) {
  Button* button = nullptr;
  if (auto problem = FindPressableButton(scene, handler, button)) return problem;
  const Vec2 centre = button->Object().WorldPosition();
  pointer.Down(centre);
  pointer.Up(centre);
  return std::nullopt;
}

PressProblem FindShownObject(Scene& scene, const std::string& name, const GameObject*& target) {
  GameObject* screen = scene.CurrentScreen();
  if (screen == nullptr) return "no screen is open";
  std::string base;
  std::size_t index = 0;
  if (!SplitIndex(name, base, index)) return "no object name " + name + " (NAME or NAME[i])";
  std::vector<GameObject*> named;
  CollectNamed(screen, base, named);
  // Indexes start at 0 and hidden objects are counted: with two objects named "coin", coin[1] is
  // the second and coin[2] is refused here.
  if (index >= named.size()) return "no object " + name + " on the screen";
  target = named[index];
  if (!target->ActiveInHierarchy()) return "object " + name + " is hidden";
  return std::nullopt;
}

PressProblem TapAsPlayer(Scene& scene, PointerInput& pointer, const std::string& name) {
  const GameObject* target = nullptr;
  if (auto problem = FindShownObject(scene, name, target)) return problem;
  const Vec2 centre = target->WorldPosition();
  pointer.Down(centre);
  pointer.Up(centre);
  return std::nullopt;
}

}  // namespace pa
