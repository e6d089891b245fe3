/*
 * Keeps a table from a mode text and a button to an action, held in the game's records, so a press
 * runs whatever was registered last for that pair. Lookups use find, so asking about an unknown
 * mode adds no entry.
 */
#include "shell/button_modes.h"

#include <map>
#include <string>
#include <utility>

#include "platform/record_set.h"

namespace pa {
namespace {

using Key = std::pair<std::string, ModeButton>;

struct Action {
  std::function<void()> act;
  bool leaves_screen = false;
};

// The current game's modes.
struct RegisteredActions {
  std::map<Key, Action> actions;
};

std::map<Key, Action>& Actions() { return GameRecords().Get<RegisteredActions>().actions; }

}  // namespace

void ButtonModes::Set(std::string_view mode, ModeButton button, std::function<void()> act,
                      bool leaves_screen) {
  // Plain insert would keep the old action when a pair is registered again.
  Actions().insert_or_assign(Key(std::string(mode), button), Action{std::move(act), leaves_screen});
}

void ButtonModes::Act(std::string_view mode, ModeButton button) {
  const auto it = Actions().find(Key(std::string(mode), button));
  if (it != Actions().end()) it->second.act();
}

bool ButtonModes::LeavesScreen(std::string_view mode, ModeButton button) {
  const auto it = Actions().find(Key(std::string(mode), button));
  // An unregistered pair counts as staying on the screen.
  return it != Actions().end() && it->second.leaves_screen;
}

}  // namespace pa
