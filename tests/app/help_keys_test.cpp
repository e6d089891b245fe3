// Each machine's keyboard help page names exactly the keys that do something on its screen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/built_in_machines.h"
#include "app/key_bindings.h"
#include "shell/gs_data.h"
#include "shell/help_keys_page.h"

namespace pa {
namespace {

// The key names each English key cell of a help page stands for.
const std::map<std::string, std::vector<std::string>>& KeyCells() {
  // Looked up by the exact text of the cell, including its dashes and arrows, so a reworded or new
  // key cell on a page needs an entry here.
  static const std::map<std::string, std::vector<std::string>> cells = {
      {"Space / Enter", {"space", "enter"}},
      {"1 – 5", {"1", "2", "3", "4", "5"}},
      {"1 – 8", {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {"Arrows, + / -", {"up", "down", "left", "right", "plus", "minus"}},
      {"B", {"b"}},
      {"T", {"t"}},
      {"H", {"h"}},
      {"Esc", {"escape"}},
      {"M", {"m"}},
      {"← / → (in help)", {"left", "right"}},
  };
  return cells;
}

// An unknown cell fails the test but does not stop it, so the remaining rows are still collected.
std::set<std::string> KeysOnPage(const HelpPage& page) {
  std::set<std::string> keys;
  for (const HelpRow& row : page.rows) {
    const auto cell = KeyCells().find(row.cells[0]);
    EXPECT_NE(cell, KeyCells().end()) << "no key name for \"" << row.cells[0] << "\"";
    if (cell != KeyCells().end()) keys.insert(cell->second.begin(), cell->second.end());
  }
  return keys;
}

// Tries each key named in KeyCells against this machine alone, with its own controller active; a
// key counts as bound when at least one handler answers.
std::set<std::string> KeysBoundOn(const MachineDescriptor& machine) {
  std::set<std::string> bound;
  for (const auto& [cell, keys] : KeyCells()) {
    for (const std::string& key : keys) {
      EXPECT_TRUE(IsKeyName(key)) << key;
      if (!HandlersForKey({&machine}, machine.controller, key).empty()) bound.insert(key);
    }
  }
  return bound;
}

TEST(HelpKeys, EachMachinesKeyPageListsTheKeysItsScreenAnswers) {
  const int language = GsData::Get().LanguageMode;
  // The cell texts above are English, so the pages have to be built in English. The setting is
  // shared by the whole process and is put back at the end.
  GsData::Get().LanguageMode = 1;
  for (const MachineDescriptor* machine : BuiltInMachines()) {
    EXPECT_EQ(KeysOnPage(KeysHelpPage(machine->help_keys)), KeysBoundOn(*machine)) << machine->name;
  }
  GsData::Get().LanguageMode = language;
}

}  // namespace
}  // namespace pa
