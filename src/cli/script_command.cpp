/*
 * Runs a headless script from a file or standard input. RunScript settles the command line and
 * opens the script, then Run locks the data folder, builds the app and feeds it the lines. Status
 * 2 covers failures before Run starts; a folder that cannot be held gives 1, and after that the
 * status is that of RunScriptLines.
 */
#include "cli/script_command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "cli/data_folder_lock.h"
#include "cli/options.h"
#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "platform/terminal_text.h"

namespace pa::cli {
namespace {

const char* const kScriptUsage =
    "usage: pocket-arcade script FILE|- [OPTIONS]\n"
    "Runs a headless script (\"-\" reads it from standard input), one command per line:\n"
    "  frames N | wait S | until KEY VALUE [S] | dump\n"
    "  open PATH | press HANDLER | down HANDLER | up HANDLER\n"
    "  key NAME   (space enter escape 1..8 plus minus up down left right b t m)\n"
    "  tap OBJECT (a finger at the centre of a named object, e.g. tap PlayerPa[2])\n"
    "  ad NETWORK EVENT [ARGS]   (e.g. ad secondary loaded rewarded)\n"
    "The run starts as the app does, on the loading screen; open PATH replaces the screen.\n"
    "OPTIONS:\n";

int Run(const CommandLineOptions& options, std::istream& script, std::ostream& out,
        std::ostream& err) {
  Log::SetPrintLevel(options.log_level);
  // Declared before the app, so it is destroyed after it: the folder stays held until the app is
  // gone.
  FolderLock lock;
  if (!HoldDataFolder(ResolveDataDir(options), lock, err)) return 1;
  GameOptions game = ForRun(options);
  game.open_start_screen = true;
  HeadlessApp app(game);
  ReportStartProblems(app.ConfigProblems(), app.Store(), err);
  return RunScriptLines(app, script, out, err);
}

}  // namespace

void ReportStartProblems(const std::vector<std::string>& config_problems,
                         const SettingsStore& store, std::ostream& err) {
  for (const std::string& problem : config_problems) {
    err << "pocket-arcade: " << EscapeForTerminal(problem) << "\n";
  }
  // A store that cannot save is the sign that its file could not be read, and LoadProblem supplies
  // the reason.
  if (!store.CanSave()) err << "pocket-arcade: " << EscapeForTerminal(store.LoadProblem()) << "\n";
}

int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
  // Looked for ahead of parsing, so help is printed even when other words are wrong, and --help
  // needs no value as the game options do.
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    out << kScriptUsage << kGameOptionsHelp;
    return 0;
  }
  CommandLineOptions options;
  std::vector<std::string> positional;
  if (auto error = ParseGameOptions(args, options, positional)) {
    err << "pocket-arcade script: " << EscapeForTerminal(*error) << "\n";
    return 2;
  }
  if (positional.size() != 1) {
    err << "pocket-arcade script: "
        << (positional.empty() ? "missing the script file" : "one script file only")
        << " (FILE, or - for standard input)\n";
    return 2;
  }
  if (positional[0] == "-") return Run(options, in, out, err);
  std::ifstream file(positional[0]);
  std::error_code ec;
  // Opening a folder for reading can succeed on Linux, so it needs its own test. That test runs
  // only when the stream opened, which leaves errno from a failed open for the message below.
  if (!file || std::filesystem::is_directory(positional[0], ec)) {
    err << "pocket-arcade script: cannot read " << EscapeForTerminal(positional[0]) << ": "
        << (file ? "it is a folder" : std::strerror(errno)) << "\n";
    return 2;
  }
  return Run(options, file, out, err);
}

}  // namespace pa::cli
