#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace pa {

class HeadlessApp;

struct ScriptContext {
  HeadlessApp& app;
  std::ostream& out;
};

// What went wrong, or nothing when the command worked.
using CommandResult = std::optional<std::string>;

struct ScriptCommand {
  std::string name;
  std::size_t min_args = 0;
  std::size_t max_args = 0;
  std::string usage;  // "until KEY VALUE [S]"
  std::function<CommandResult(ScriptContext&, const std::vector<std::string>& args)> run;
};

// Every script command. Each group lives in its own file; the table lists the groups.
const std::vector<ScriptCommand>& ScriptCommandTable();

std::vector<ScriptCommand> ClockCommands();   // frames, wait, until
std::vector<ScriptCommand> DumpCommands();    // dump
std::vector<ScriptCommand> ScreenCommands();  // open, press, down, up, key, tap
std::vector<ScriptCommand> AdCommands();      // ad NETWORK EVENT [ARGS]

}  // namespace pa
