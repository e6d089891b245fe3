#include <ostream>

#include "headless/dump_path.h"
#include "headless/headless_app.h"
#include "headless/script_commands.h"

namespace pa {
namespace {

CommandResult Dump(ScriptContext& context, const std::vector<std::string>&) {
  context.out << DumpLine(context.app.Dump()) << '\n';
  // The dump showed them; the next dump lists only the clips started after this one.
  context.app.GetScene().Audio().TakeStartedClips();
  return std::nullopt;
}

}  // namespace

std::vector<ScriptCommand> DumpCommands() { return {{"dump", 0, 0, "dump", Dump}}; }

}  // namespace pa
