/*
 * Joins the command groups into one table, built on the first call and shared afterwards; a new
 * group must be added to this list to be found.
 */
#include "headless/script_commands.h"

namespace pa {

const std::vector<ScriptCommand>& ScriptCommandTable() {
  static const std::vector<ScriptCommand> table = [] {
    std::vector<ScriptCommand> all;
    for (auto group : {&ClockCommands, &DumpCommands, &ScreenCommands, &AdCommands}) {
      for (ScriptCommand& command : group()) all.push_back(std::move(command));
    }
    return all;
  }();
  return table;
}

}  // namespace pa
