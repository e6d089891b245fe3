#include "headless/headless_app.h"

#include <cmath>

#include "headless/driver_dump.h"

namespace pa {
namespace {

CoreOptions CoreOptionsOf(const DriverOptions& options) {
  CoreOptions core;
  core.settings_file = options.settings_file;
  core.seed = options.seed;
  core.ads = ParseAdSimulation(options.ads_mode).value_or(AdSimulation::Manual);
  core.config_file = options.config_file;
  return core;
}

}  // namespace

HeadlessApp::HeadlessApp(DriverOptions options)
    : options_(std::move(options)),
      app_(options_.language),
      core_(CoreOptionsOf(options_), clock_, app_) {
  app_.SetReducedMotion(options_.reduced_motion);
  core_.Store().DeferSaves(true);
  if (options_.open_loading_screen) core_.OpenStartScreen();
  AddDriverDumpSections(core_.Sections(), clock_, app_);
}

void HeadlessApp::StepFrame() {
  clock_.Advance(1.0 / options_.fps);
  core_.RunFrame();
  core_.Store().Flush();
}

std::int64_t HeadlessApp::FramesFor(double seconds) const {
  // The small allowance keeps 1 s at 60 fps at 60 frames despite rounding.
  return static_cast<std::int64_t>(std::ceil(seconds * options_.fps - 1e-6));
}

nlohmann::ordered_json HeadlessApp::Dump(std::string_view top_key) {
  core_.Store().Flush();  // commands between frames (open, press) may have asked for a save
  return core_.Sections().Build(core_.GetScene(), top_key);
}

}  // namespace pa
