/*
 * Script commands that move the game clock by running frames: a fixed count, a length of game
 * time, or until a dump value matches. Each parses its arguments before the first frame, so a
 * wrong number changes nothing. A stop signal ends their loops early without an error, leaving the
 * script runner to notice it.
 */
#include "headless/dump_path.h"
#include "headless/headless_app.h"
#include "headless/script_commands.h"
#include "headless/script_numbers.h"
#include "platform/stop_signals.h"

namespace pa {
namespace {

// Kept as text because it takes the same path as a typed limit: through ParseSeconds and into the
// failure message.
constexpr const char* kDefaultUntilSeconds = "60";

void RunFrames(HeadlessApp& app, std::int64_t frames) {
  for (std::int64_t i = 0; i < frames && !CaughtStopSignal(); ++i) app.StepFrame();
}

CommandResult Frames(ScriptContext& context, const std::vector<std::string>& args) {
  std::int64_t frames = 0;
  if (auto error = ParseFrameCount(args[0], frames)) return error;
  RunFrames(context.app, frames);
  return std::nullopt;
}

CommandResult Wait(ScriptContext& context, const std::vector<std::string>& args) {
  double seconds = 0;
  if (auto error = ParseSeconds(args[0], seconds)) return error;
  RunFrames(context.app, context.app.FramesFor(seconds));
  return std::nullopt;
}

// Checks before every frame, so a key that already holds the value runs no frame.
CommandResult Until(ScriptContext& context, const std::vector<std::string>& args) {
  const std::string& key = args[0];
  const std::string& expected = args[1];
  const std::string limit_text = args.size() > 2 ? args[2] : kDefaultUntilSeconds;
  double seconds = 0;
  if (auto error = ParseSeconds(limit_text, seconds)) return error;
  HeadlessApp& app = context.app;
  // Only this section is built for each check: "credits.GsData.MyCoins" needs "credits". Without a
  // dot, find returns npos and the whole key is taken.
  const std::string top_key = key.substr(0, key.find('.'));
  const std::int64_t limit = app.FramesFor(seconds);
  for (std::int64_t frame = 0; !CaughtStopSignal(); ++frame) {
    // Held in a local because value points into it and is still read for the failure message.
    const auto dump = app.Dump(top_key);
    const auto* value = LookUpDumpPath(dump, key);
    if (value != nullptr && DumpText(*value) == expected) return std::nullopt;
    // Tested after the value, so the last frame's result still counts: a limit of 1 s at 60 fps
    // allows 60 frames and 61 checks, and 0 s allows one check.
    if (frame >= limit) {
      const std::string now = value ? "is " + DumpLine(*value) : "is missing";
      return "until " + key + " " + expected + ": not reached in " + limit_text + " s; " + key +
             " " + now;
    }
    app.StepFrame();
  }
  return std::nullopt;  // stopped: the script ends there
}

}  // namespace

std::vector<ScriptCommand> ClockCommands() {
  return {
      {"frames", 1, 1, "frames N", Frames},
      {"wait", 1, 1, "wait S", Wait},
      {"until", 2, 3, "until KEY VALUE [S]", Until},
  };
}

}  // namespace pa
