/*
 * Script commands that act on the current screen as a player would, and one that opens a screen
 * directly. They find templates or buttons by the name in the script, then drive the scene or its
 * pointer input. None of them steps a frame here, so a script uses the clock commands to let the
 * game go on, for example between down and up.
 */
#include "app/key_input.h"
#include "app/player_press.h"
#include "headless/headless_app.h"
#include "headless/script_commands.h"
#include "platform/button.h"
#include "platform/pointer_input.h"

namespace pa {
namespace {

CommandResult Open(ScriptContext& context, const std::vector<std::string>& args) {
  Scene& scene = context.app.GetScene();
  const auto* entry = scene.GetResources().templates.Find(args[0]);
  // Both checks come before the old screen is destroyed, so a wrong name leaves the current screen
  // in place.
  if (entry == nullptr) return "no template " + args[0];
  if (!entry->is_screen) return args[0] + " is not a screen template";
  scene.Destroy(scene.CurrentScreen());
  if (scene.Instantiate(args[0]) == nullptr) return "template " + args[0] + " built nothing";
  return std::nullopt;
}

CommandResult Press(ScriptContext& context, const std::vector<std::string>& args) {
  return PressAsPlayer(context.app.GetScene(), context.app.Pointer(), args[0]);
}

// Puts the pointer down at the button's position and leaves it there, so a script can hold the
// button for some frames before it sends up.
CommandResult Down(ScriptContext& context, const std::vector<std::string>& args) {
  Button* button = nullptr;
  if (auto error = FindPressableButton(context.app.GetScene(), args[0], button)) return error;
  context.app.Pointer().Down(button->Object().WorldPosition());
  return std::nullopt;
}

// Several shown buttons may share a handler, so this looks for the one whose object the pointer is
// holding and releases there. If the pointer is up, or down on something else, the command fails
// and the pointer is left as it was.
CommandResult Up(ScriptContext& context, const std::vector<std::string>& args) {
  std::vector<Button*> shown;
  if (auto error = FindShownButtons(context.app.GetScene(), args[0], shown)) return error;
  PointerInput& pointer = context.app.Pointer();
  for (Button* b : shown) {
    if (pointer.Pressed() == &b->Object()) {
      pointer.Up(b->Object().WorldPosition());
      return std::nullopt;
    }
  }
  return "the pointer is not down on " + args[0];
}

CommandResult Key(ScriptContext& context, const std::vector<std::string>& args) {
  return PressKey(context.app.GetScene(), context.app.Pointer(), args[0]);
}

CommandResult Tap(ScriptContext& context, const std::vector<std::string>& args) {
  return TapAsPlayer(context.app.GetScene(), context.app.Pointer(), args[0]);
}

}  // namespace

// Each command takes exactly one argument. RunScriptLine checks that count before the call, which
// is why the functions read args[0] without a test.
std::vector<ScriptCommand> ScreenCommands() {
  return {
      {"open", 1, 1, "open PATH", Open},    {"press", 1, 1, "press HANDLER", Press},
      {"down", 1, 1, "down HANDLER", Down}, {"up", 1, 1, "up HANDLER", Up},
      {"key", 1, 1, "key NAME", Key},       {"tap", 1, 1, "tap OBJECT", Tap},
  };
}

}  // namespace pa
