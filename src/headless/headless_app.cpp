#include "headless/headless_app.h"

#include <cmath>

#include "headless/driver_dump.h"

namespace pa {
namespace {

constexpr const char* kDriverLanguage = "en";

// A script's dump shows the same advice every run, however fast the machine builds its table.
GameOptions WithWaitingAdvice(GameOptions options) {
  options.advice_waits = true;
  return options;
}

}  // namespace

HeadlessApp::HeadlessApp(GameOptions options)
    : options_(WithWaitingAdvice(std::move(options))),
      app_(options_.language.empty() ? kDriverLanguage : options_.language),
      core_(options_, clock_, app_) {
  app_.SetReducedMotion(options_.reduced_motion);
  if (options_.open_start_screen) core_.OpenStartScreen();
  AddDriverDumpSections(core_.Sections(), clock_, app_);
}

void HeadlessApp::StepFrame() {
  core_.MakeCurrent();
  clock_.Advance(1.0 / options_.fps);
  core_.RunFrame();
}

std::int64_t HeadlessApp::FramesFor(double seconds) const {
  // The small allowance keeps 1 s at 60 fps at 60 frames despite rounding.
  return static_cast<std::int64_t>(std::ceil(seconds * options_.fps - 1e-6));
}

nlohmann::ordered_json HeadlessApp::Dump(std::string_view top_key) {
  core_.MakeCurrent();
  core_.WriteSaves();  // commands between frames (open, press) may have asked for a save
  return core_.Sections().Build(core_.GetScene(), top_key);
}

}  // namespace pa
