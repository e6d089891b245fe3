#include "shell/button_modes.h"

#include <map>
#include <string>
#include <utility>

namespace pa {
namespace {

using Key = std::pair<std::string, ModeButton>;

std::map<Key, std::function<void()>>& Actions() {
  static std::map<Key, std::function<void()>> actions;
  return actions;
}

}  // namespace

void ButtonModes::Set(std::string_view mode, ModeButton button, std::function<void()> act) {
  Actions().insert_or_assign(Key(std::string(mode), button), std::move(act));
}

void ButtonModes::Act(std::string_view mode, ModeButton button) {
  const auto it = Actions().find(Key(std::string(mode), button));
  if (it != Actions().end()) it->second();
}

void ButtonModes::reset() { Actions().clear(); }

}  // namespace pa
