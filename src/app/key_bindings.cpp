#include "app/key_bindings.h"

#include <algorithm>
#include <array>

namespace pa {
namespace {

struct ScreenKeys {
  std::string_view screen;
  std::vector<KeyBinding> bindings;
};

constexpr std::array<std::string_view, 21> kKeyNames = {
    "space", "enter", "escape", "1", "2", "3", "4",  "5",    "6",    "7",    "8",
    "plus",  "minus", "b",      "t", "m", "h", "up", "down", "left", "right"};

// Any screen's message dialog and help panel, while they are open. Space and Enter answer a
// yes/no question with NO: they are also the keys that deal and draw, and a press meant for
// the game must never leave a round or start a video; Yes takes a click or a tap.
const std::vector<KeyBinding>& DialogKeys() {
  static const std::vector<KeyBinding> keys = {
      {"escape", {"MyBTN_NO", "MyBTN_HelpClose"}},
      {"enter", {"MyBTN_OK", "MyBTN_NO"}},
      {"space", {"MyBTN_OK", "MyBTN_NO"}},
      {"left", {"MyBTN_HelpPrev"}},
      {"right", {"MyBTN_HelpNext"}},
  };
  return keys;
}

// The shell's own screens; each machine brings its keys in its descriptor.
const std::vector<ScreenKeys>& ShellScreenTable() {
  static const std::vector<ScreenKeys> table = {
      {"MyGameLobby",
       {
           {"escape", {"BTN_QUITGAME"}},
       }},
      {"StatisticsPage",
       {
           {"escape", {"BTN_StatsBack"}},
       }},
      {"HistoryPage",
       {
           {"escape", {"BTN_HistoryClose"}},
           {"left", {"BTN_HistoryNewer"}},
           {"right", {"BTN_HistoryOlder"}},
       }},
  };
  return table;
}

// Appends without clearing, so successive calls build one list in order of priority.
void AddHandlers(const std::vector<KeyBinding>& bindings, std::string_view key,
                 std::vector<std::string>& out) {
  for (const KeyBinding& binding : bindings) {
    if (binding.key != key) continue;
    for (std::string_view handler : binding.handlers) out.emplace_back(handler);
  }
}

}  // namespace

bool IsKeyName(std::string_view key) {
  return std::find(kKeyNames.begin(), kKeyNames.end(), key) != kKeyNames.end();
}

std::vector<std::string> HandlersForKey(const Machines& machines, std::string_view screen,
                                        std::string_view key) {
  std::vector<std::string> handlers;
  AddHandlers(DialogKeys(), key, handlers);
  for (const ScreenKeys& entry : ShellScreenTable()) {
    if (entry.screen == screen) AddHandlers(entry.bindings, key, handlers);
  }
  for (const MachineDescriptor* machine : machines) {
    if (machine->controller == screen) AddHandlers(machine->keys, key, handlers);
  }
  return handlers;
}

}  // namespace pa
