#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "app/game_core.h"
#include "app/game_options.h"
#include "platform/clock.h"
#include "platform/recording_app_services.h"

namespace pa {

// The game without a window: the app core over a manual clock stepped by 1/fps a frame and
// recording application services (reporting the options' language, else "en"), with the
// state dump. Creating it installs its game's services and records until it is destroyed;
// each frame and dump makes its game current.
class HeadlessApp {
 public:
  explicit HeadlessApp(GameOptions options);
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  // Advances the clock by one frame, runs the frame and writes the saves it asked for.
  void StepFrame();
  // The number of frames that cover at least seconds of game clock.
  std::int64_t FramesFor(double seconds) const;

  const GameOptions& Options() const { return options_; }
  GameCore& Core() { return core_; }
  Scene& GetScene() { return core_.GetScene(); }
  PointerInput& Pointer() { return core_.Pointer(); }
  const ManualClock& Clock() const { return clock_; }
  const SettingsStore& Store() const { return core_.Store(); }
  const RecordingAppServices& App() const { return app_; }
  DumpSections& Sections() { return core_.Sections(); }
  const GameConfig& Config() const { return core_.Config(); }
  const std::vector<std::string>& ConfigProblems() const { return core_.ConfigProblems(); }
  SimulatedAdNetworks& AdNetworks() { return core_.AdNetworks(); }

  // The state dump; with top_key only that top-level section.
  nlohmann::ordered_json Dump(std::string_view top_key = {});

 private:
  GameOptions options_;
  ManualClock clock_;
  RecordingAppServices app_;
  GameCore core_;
};

}  // namespace pa
