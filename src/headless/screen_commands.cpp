#include "headless/headless_app.h"
#include "headless/script_commands.h"
#include "platform/button.h"
#include "platform/pointer_input.h"

namespace pa {
namespace {

// The buttons of the current screen bound to handler, in drawing order.
std::vector<Button*> BoundButtons(Scene& scene, const std::string& handler) {
  std::vector<Button*> found;
  const GameObject* screen = scene.CurrentScreen();
  for (GameObject* object : scene.DrawOrder()) {
    const GameObject* up = object;
    while (up != nullptr && up != screen) up = up->Parent();
    Button* button = up ? object->GetComponent<Button>() : nullptr;
    if (button != nullptr && button->Handler() == handler) found.push_back(button);
  }
  return found;
}

// The shown button bound to handler, or what keeps a player from it.
CommandResult FindShown(HeadlessApp& app, const std::string& handler, std::vector<Button*>& shown) {
  if (app.GetScene().CurrentScreen() == nullptr) return "no screen is open";
  const std::vector<Button*> bound = BoundButtons(app.GetScene(), handler);
  if (bound.empty()) return "no button " + handler + " on the screen";
  shown.clear();
  for (Button* b : bound) {
    if (b->Object().ActiveInHierarchy()) shown.push_back(b);
  }
  if (shown.empty()) return "button " + handler + " is hidden";
  return std::nullopt;
}

// The button a player could press for handler: shown, interactable and the first thing
// the pointer meets at its centre.
CommandResult FindPressable(HeadlessApp& app, const std::string& handler, Button*& target) {
  std::vector<Button*> shown;
  if (auto error = FindShown(app, handler, shown)) return error;
  target = nullptr;
  for (Button* b : shown) {
    if (b->Interactable()) target = b;  // the topmost, when several are usable
  }
  if (target == nullptr) return "button " + handler + " is not interactable";
  const GameObject* hit = HitTest(app.GetScene(), target->Object().WorldPosition());
  if (hit == &target->Object()) return std::nullopt;
  if (hit == nullptr) return "button " + handler + " has no area to press";
  return "button " + handler + " is covered by " + (hit->IsModal() ? "the modal " : "") +
         hit->Name();
}

CommandResult Open(ScriptContext& context, const std::vector<std::string>& args) {
  Scene& scene = context.app.GetScene();
  const auto* entry = scene.GetResources().templates.Find(args[0]);
  if (entry == nullptr) return "no template " + args[0];
  if (!entry->is_screen) return args[0] + " is not a screen template";
  scene.Destroy(scene.CurrentScreen());
  if (scene.Instantiate(args[0]) == nullptr) return "template " + args[0] + " built nothing";
  return std::nullopt;
}

CommandResult Press(ScriptContext& context, const std::vector<std::string>& args) {
  Button* button = nullptr;
  if (auto error = FindPressable(context.app, args[0], button)) return error;
  const Vec2 centre = button->Object().WorldPosition();
  context.app.Pointer().Down(centre);
  context.app.Pointer().Up(centre);
  return std::nullopt;
}

CommandResult Down(ScriptContext& context, const std::vector<std::string>& args) {
  Button* button = nullptr;
  if (auto error = FindPressable(context.app, args[0], button)) return error;
  context.app.Pointer().Down(button->Object().WorldPosition());
  return std::nullopt;
}

CommandResult Up(ScriptContext& context, const std::vector<std::string>& args) {
  std::vector<Button*> shown;
  if (auto error = FindShown(context.app, args[0], shown)) return error;
  PointerInput& pointer = context.app.Pointer();
  for (Button* b : shown) {
    if (pointer.Pressed() == &b->Object()) {
      pointer.Up(b->Object().WorldPosition());
      return std::nullopt;
    }
  }
  return "the pointer is not down on " + args[0];
}

}  // namespace

std::vector<ScriptCommand> ScreenCommands() {
  return {
      {"open", 1, 1, "open PATH", Open},
      {"press", 1, 1, "press HANDLER", Press},
      {"down", 1, 1, "down HANDLER", Down},
      {"up", 1, 1, "up HANDLER", Up},
  };
}

}  // namespace pa
