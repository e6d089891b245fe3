#include "headless/soak_session.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "headless/headless_app.h"
#include "headless/script_runner.h"
#include "headless/soak_actions.h"
#include "headless/soak_checks.h"
#include "platform/random.h"
#include "platform/stop_signals.h"
#include "shell/machine_shelf.h"

namespace pa {
namespace {

constexpr std::uint64_t kChoiceStream = 0x50a4c0ffeeULL;  // apart from the game's own draws

// The share of each kind of step, in percent, in this order.
constexpr std::uint32_t kFramesShare = 40;
constexpr std::uint32_t kPressShare = 35;
constexpr std::uint32_t kHoldShare = 5;
constexpr std::uint32_t kAdvertShare = 15;  // the rest: a longer pause

// The ways out of a screen (the lobby's, and each machine's) are pressed one time in four they
// come up, so that the soak plays deep into each machine (rounds, gambles, the compare game)
// between its exits.
constexpr std::string_view kLobbyWayOut = "BTN_QUITGAME";
constexpr std::uint32_t kWayOutChance = 4;

bool IsWayOut(const Scene& scene, const std::string& handler) {
  const Machines& machines = MachineShelf::Of(scene);
  return handler == kLobbyWayOut || std::any_of(machines.begin(), machines.end(),
                                                [&handler](const MachineDescriptor* machine) {
                                                  return machine->way_out == handler;
                                                });
}

class Soak {
 public:
  Soak(HeadlessApp& app, const SoakOptions& options, std::ostream& replay)
      : app_(app), limit_(options.frames), choices_(options.seed, kChoiceStream), replay_(replay) {}

  SoakReport Run() {
    while (!Done()) Step();
    FlushFrames();
    replay_ << "dump\n";
    report_.lobby_returns = checks_.LobbyReturns();
    return report_;
  }

 private:
  bool Done() const { return report_.finding || report_.frames >= limit_ || CaughtStopSignal(); }

  void Step() {
    const std::uint32_t kind = choices_.Below(100);
    if (kind < kFramesShare) {
      RunFrames(1 + choices_.Below(20));
    } else if (kind < kFramesShare + kPressShare) {
      Press();
    } else if (kind < kFramesShare + kPressShare + kHoldShare) {
      Hold();
    } else if (kind < kFramesShare + kPressShare + kHoldShare + kAdvertShare) {
      const auto& lines = AdvertEventLines();
      if (RunLine(lines[choices_.Below(static_cast<std::uint32_t>(lines.size()))]))
        ++report_.advert_events;
    } else {
      RunFrames(30 + choices_.Below(270));
    }
  }

  void Press() {
    const PressableButtons buttons = FindPressableButtons(app_.GetScene());
    if (buttons.press.empty()) return RunFrames(1);
    const auto& handler =
        buttons.press[choices_.Below(static_cast<std::uint32_t>(buttons.press.size()))];
    if (IsWayOut(app_.GetScene(), handler) && choices_.Below(kWayOutChance) != 0)
      return RunFrames(1);
    if (!RunLine("press " + handler)) return;
    ++report_.presses;
    checks_.Pressed();
  }

  void Hold() {
    const PressableButtons buttons = FindPressableButtons(app_.GetScene());
    if (buttons.hold.empty()) return Press();
    const auto& handler =
        buttons.hold[choices_.Below(static_cast<std::uint32_t>(buttons.hold.size()))];
    if (!RunLine("down " + handler)) return;
    ++report_.holds;
    checks_.Pressed();
    RunFrames(1 + choices_.Below(150));
    // The finger comes up even when the soak is over, so the replay ends with it released.
    if (!RunLine("up " + handler) && !report_.finding)
      report_.finding = "up " + handler + " failed after holding it";
  }

  // Runs the line as a script would; true when it took effect (and went to the replay). A
  // refused command changes nothing and is left out; an internal error is a finding.
  bool RunLine(const std::string& line) {
    ScriptContext context{app_, discarded_};
    CommandResult error;
    try {
      error = RunScriptLine(context, line);
    } catch (const std::exception& e) {
      error = std::string("internal error: ") + e.what();
    }
    if (error) {
      if (error->rfind("internal error", 0) == 0) report_.finding = line + ": " + *error;
      return false;
    }
    FlushFrames();
    replay_ << line << '\n';
    return true;
  }

  void RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count && !Done(); ++i) {
      try {
        app_.StepFrame();
      } catch (const std::exception& e) {
        report_.finding = std::string("exception from a frame: ") + e.what();
      }
      ++report_.frames;
      ++frames_unwritten_;
      if (report_.finding) break;
      if (auto fault = checks_.AfterFrame(app_)) report_.finding = *fault;
    }
  }

  void FlushFrames() {
    if (frames_unwritten_ == 0) return;
    replay_ << "frames " << frames_unwritten_ << '\n';
    frames_unwritten_ = 0;
  }

  HeadlessApp& app_;
  const std::int64_t limit_;
  Pcg32Random choices_;
  std::ostream& replay_;
  std::ostringstream discarded_;
  SoakChecks checks_;
  SoakReport report_;
  std::int64_t frames_unwritten_ = 0;
};

}  // namespace

SoakReport RunSoak(HeadlessApp& app, const SoakOptions& options, std::ostream& replay) {
  return Soak(app, options, replay).Run();
}

}  // namespace pa
