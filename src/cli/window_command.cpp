/*
 * Starts the game in a window, or draws one picture of it without a display. RunWindow takes the
 * screenshot options out of the command line, parses the rest as game options and passes control
 * to Screenshot or Window. Both hold the data folder's lock while the game runs. Status 2 is for a
 * wrong command line or an unreadable script, and 1 for a folder that cannot be held or a window
 * that does not open.
 */
#include "cli/window_command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>

#include "cli/data_folder_lock.h"
#include "cli/options.h"
#include "cli/screenshot_command.h"
#include "cli/script_command.h"
#include "platform/stop_signals.h"
#include "platform/terminal_text.h"
#include "sdl/fontconfig_font_source.h"
#include "sdl/window_app.h"

namespace pa::cli {
namespace {

const char* const kWindowUsage =
    "usage: pocket-arcade [OPTIONS]\n"
    "       pocket-arcade --screenshot FILE --after S [--size WxH] [SCRIPT] [OPTIONS]\n"
    "Plays in a window (adverts: --ads auto unless given). With --screenshot, runs the game\n"
    "without a display as 'pocket-arcade script' does (the script is optional) and writes a\n"
    "PNG of the screen after S more seconds of game clock, drawn as a window of WxH pixels\n"
    "(default: the design size).\n"
    "OPTIONS:\n";

// Seconds of game clock; at the default 60 frames per second this is 6000000 frames to step
// through. The message in Screenshot spells the number out, so the two must change together.
constexpr double kLongestWait = 100000;

// The limit for each side, in pixels. ParseSize also refuses more than four digits, so a limit
// above 9999 needs a change there too.
constexpr int kLargestShot = 4096;

// Holds the raw text, so an option that was not given differs from one given an empty value.
// Screenshot does the checking.
struct ScreenshotArgs {
  std::optional<std::string> file;
  std::optional<std::string> after;
  std::optional<std::string> size;
};

// Takes --screenshot and --after out of args; what is left are the game options.
std::vector<std::string> TakeScreenshotArgs(const std::vector<std::string>& args,
                                            ScreenshotArgs& shot, std::string& error) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Points at the field the word belongs to, or is null for a word that is left to the game
    // options.
    std::optional<std::string>* value = args[i] == "--screenshot" ? &shot.file
                                        : args[i] == "--after"    ? &shot.after
                                        : args[i] == "--size"     ? &shot.size
                                                                  : nullptr;
    if (value == nullptr) {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      // The words gathered so far are incomplete here, so the caller must look at error before it
      // uses them.
      error = args[i] + " needs a value";
      return rest;
    }
    *value = args[++i];
  }
  return rest;
}

bool ParseSeconds(const std::string& text, double& seconds) {
  char* end = nullptr;
  // strtod sets errno when a number is out of range but does not clear it, so an older error would
  // otherwise refuse a good value.
  errno = 0;
  seconds = std::strtod(text.c_str(), &end);
  // The end pointer must reach the end of the text, so "5s" is refused. "nan" fails the comparison
  // with 0 and "inf" the upper limit.
  return !text.empty() && end == text.c_str() + text.size() && errno == 0 && seconds >= 0 &&
         seconds <= kLongestWait;
}

// "WxH", each side a whole number of pixels from 1 to kLargestShot.
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const auto side = [](const std::string& part, int& pixels) {
    // Keeps std::stoi from throwing, as it would on an empty part or a number too large for int.
    // For "640x480" the sides are "640" and "480"; in "64x48x2" the second part is "48x2", refused
    // for its letter.
    if (part.empty() || part.size() > 4 ||
        part.find_first_not_of("0123456789") != std::string::npos) {
      return false;
    }
    pixels = std::stoi(part);
    return pixels >= 1 && pixels <= kLargestShot;
  };
  return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

int Screenshot(const ScreenshotArgs& shot, const CommandLineOptions& options,
               const std::vector<std::string>& positional, std::ostream& out, std::ostream& err) {
  ScreenshotRequest request;
  if (!shot.file || shot.file->empty() || !shot.after ||
      !ParseSeconds(*shot.after, request.after_seconds)) {
    err << "pocket-arcade: --screenshot needs a FILE and --after S, seconds from 0 to 100000\n";
    return 2;
  }
  if (positional.size() > 1) {
    err << "pocket-arcade: one script file at most\n";
    return 2;
  }
  // Without --size both sides stay 0, which asks for the design size. A typed "0x0" is refused, as
  // each side must be at least 1.
  if (shot.size && !ParseSize(*shot.size, request.width, request.height)) {
    err << "pocket-arcade: --size needs WxH, each from 1 to " << kLargestShot << " pixels\n";
    return 2;
  }
  request.file = *shot.file;
  // Taken after the checks above, so a wrong command line ends without touching the data folder.
  FolderLock lock;
  if (!HoldDataFolder(ResolveDataDir(options), lock, err)) return 1;
  GameOptions game = ForRun(options);
  if (positional.empty()) return RunScreenshot(request, game, nullptr, out, err);
  // A script starts where "pocket-arcade script" starts: on the loading screen.
  game.open_start_screen = true;
  std::ifstream script(positional[0]);
  if (!script) {
    err << "pocket-arcade: cannot read " << EscapeForTerminal(positional[0]) << ": "
        << std::strerror(errno) << "\n";
    return 2;
  }
  return RunScreenshot(request, game, &script, out, err);
}

int Window(const CommandLineOptions& options, std::ostream& err) {
  GameOptions game = ForRun(options);
  game.open_start_screen = true;
  // Declared before the app, so the lock is released only after the app has been destroyed.
  FolderLock lock;
  if (!HoldDataFolder(ResolveDataDir(options), lock, err)) return 1;
  std::string error;
  auto app = WindowApp::Open(game, {}, std::make_unique<FontconfigFontSource>(), error);
  if (!app) {
    err << "pocket-arcade: no window can be opened here (" << error << ").\n"
        << "Without a display, play the game headless with 'pocket-arcade script FILE'"
        << " (see 'pocket-arcade script --help').\n";
    return 1;
  }
  // The empty list means that only a settings file that could not be read is reported here.
  ReportStartProblems({}, app->Store(), err);
  if (app->Audio() == nullptr) err << "pocket-arcade: no sound device: playing silently\n";
  app->Run();
  const int signal = CaughtStopSignal();
  return signal != 0 ? StopExitStatus(signal) : 0;
}

}  // namespace

int RunWindow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    out << kWindowUsage << kGameOptionsHelp;
    return 0;
  }
  ScreenshotArgs shot;
  std::string error;
  const std::vector<std::string> rest = TakeScreenshotArgs(args, shot, error);
  CommandLineOptions options;
  std::vector<std::string> positional;
  if (error.empty()) {
    if (auto wrong = ParseGameOptions(rest, options, positional)) error = *wrong;
  }
  if (!error.empty()) {
    err << "pocket-arcade: " << EscapeForTerminal(error) << "\n";
    return 2;
  }
  Log::SetPrintLevel(options.log_level);
  // Either option alone leads here, so "--after 5" without --screenshot gets the message that both
  // are needed instead of opening a window.
  if (shot.file || shot.after) return Screenshot(shot, options, positional, out, err);
  // Only a screenshot run takes a script, so a stray word is an error when a window is to open.
  if (!positional.empty()) {
    err << "pocket-arcade: unexpected '" << EscapeForTerminal(positional[0]) << "'\n";
    return 2;
  }
  return Window(options, err);
}

}  // namespace pa::cli
