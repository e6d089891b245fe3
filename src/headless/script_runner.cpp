/*
 * Reads a script line by line, splits each line into words, finds the command by its first word
 * and runs it with the rest. RunScriptLine returns a problem as text, and RunScriptLines adds the
 * line number and stops at the first one. A stop signal takes precedence over a problem.
 */
#include "headless/script_runner.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <ostream>
#include <string>

#include "headless/headless_app.h"
#include "headless/script_commands.h"
#include "headless/script_line.h"
#include "headless/stop_as_leaving.h"
#include "platform/stop_signals.h"
#include "platform/terminal_text.h"

namespace pa {
namespace {

// Equal limits give "1 argument" or "0 arguments"; limits of 2 and 3 give "2 to 3 arguments".
std::string ArgumentCount(const ScriptCommand& command) {
  const auto count = [](std::size_t n) {
    return std::to_string(n) + (n == 1 ? " argument" : " arguments");
  };
  if (command.min_args == command.max_args) return count(command.min_args);
  return std::to_string(command.min_args) + " to " + count(command.max_args);
}

}  // namespace

CommandResult RunScriptLine(ScriptContext& context, const std::string& line) {
  std::vector<std::string> words;
  if (auto error = SplitScriptLine(line, words)) return error;
  if (words.empty()) return std::nullopt;
  const auto& table = ScriptCommandTable();
  const auto command = std::find_if(table.begin(), table.end(),
                                    [&](const ScriptCommand& c) { return c.name == words[0]; });
  if (command == table.end()) return "unknown command '" + words[0] + "'";
  const std::vector<std::string> args(words.begin() + 1, words.end());
  context.app.Core().MakeCurrent();  // the line acts on its own game
  // Commands index args without checking, so the limits must be applied before run is called.
  if (args.size() < command->min_args || args.size() > command->max_args) {
    return command->name + " takes " + ArgumentCount(*command) + " (" + command->usage + "), not " +
           std::to_string(args.size());
  }
  try {
    return command->run(context, args);
  } catch (const std::exception& e) {
    // The soak looks for this prefix to tell an exception from a command that was merely refused,
    // so the wording must match there.
    return std::string("internal error: ") + e.what();
  }
}

int RunScriptLines(HeadlessApp& app, std::istream& in, std::ostream& out, std::ostream& err) {
  ScriptContext context{app, out};
  std::string line;
  for (int number = 1; !CaughtStopSignal() && std::getline(in, line); ++number) {
    auto error = RunScriptLine(context, line);
    // Comes before the error test, so a command that was cut short by the signal is not reported
    // as a failed line.
    if (CaughtStopSignal()) break;
    if (error) {
      // Pushes out earlier dumps before the message, which keeps the two in order when both
      // streams go to one place.
      out.flush();
      err << "script: line " << number << ": " << EscapeForTerminal(*error) << '\n';
      return 1;
    }
  }
  if (const int signal = CaughtStopSignal()) return StopAsLeaving(app, signal);
  return 0;
}

}  // namespace pa
