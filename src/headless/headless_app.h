#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "ads/simulated_ad_networks.h"
#include "headless/driver_options.h"
#include "headless/dump_sections.h"
#include "platform/clock.h"
#include "platform/pointer_input.h"
#include "platform/random.h"
#include "platform/recording_app_services.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/game_config.h"

namespace pa {

// The game without a window: a manual clock stepped by 1/fps a frame, a seeded random
// source, the settings file, recording application services, the scene with every game
// folder's resources, one pointer and the state dump. Creating it resets the process-wide
// records and installs its services until it is destroyed.
class HeadlessApp {
 public:
  explicit HeadlessApp(DriverOptions options);
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  // Advances the clock by one frame and runs the frame.
  void StepFrame();
  // The number of frames that cover at least seconds of game clock.
  std::int64_t FramesFor(double seconds) const;

  const DriverOptions& Options() const { return options_; }
  Scene& GetScene() { return scene_; }
  PointerInput& Pointer() { return pointer_; }
  const ManualClock& Clock() const { return clock_; }
  const SettingsStore& Store() const { return store_; }
  const RecordingAppServices& App() const { return app_; }
  DumpSections& Sections() { return sections_; }
  // The configuration (--config, else the built-in defaults) and what was wrong with it.
  const GameConfig& Config() const { return config_.config; }
  const std::vector<std::string>& ConfigProblems() const { return config_.problems; }
  SimulatedAdNetworks& AdNetworks() { return ad_networks_; }

  // The state dump; with top_key only that top-level section.
  nlohmann::ordered_json Dump(std::string_view top_key = {});

 private:
  DriverOptions options_;
  ManualClock clock_;
  Pcg32Random random_;
  SettingsStore store_;
  RecordingAppServices app_;
  ScopedServices services_;
  ConfigLoad config_;
  SimulatedAdNetworks ad_networks_;  // before the scene: its advert components listen to it
  Scene scene_;  // after the services: its components may use them while it shuts down
  PointerInput pointer_{scene_};
  DumpSections sections_;
};

}  // namespace pa
