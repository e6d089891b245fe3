#pragma once

#include <iosfwd>
#include <string>

#include "headless/script_commands.h"

namespace pa {

class HeadlessApp;

// Runs one script line; what went wrong, or nothing (also for a blank or comment line).
CommandResult RunScriptLine(ScriptContext& context, const std::string& line);

// Runs a script, one command per line as it is read. The dump goes to out. At the first
// line that fails, or cannot be read as a command, "script: line N: ..." goes to err and
// the result is 1; otherwise 0. A stop signal ends the run as leaving would (StopAsLeaving).
int RunScriptLines(HeadlessApp& app, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace pa
