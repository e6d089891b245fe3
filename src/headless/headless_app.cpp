#include "headless/headless_app.h"

#include <cmath>

#include "headless/builtin_dump.h"
#include "headless/game_content.h"
#include "shell/shell_content.h"

namespace pa {

HeadlessApp::HeadlessApp(DriverOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      store_(options_.settings_file),
      app_(options_.language),
      services_({&clock_, &random_, &store_, &app_}),
      config_(LoadRunConfig(options_.config_file)),
      ad_networks_(ParseAdSimulation(options_.ads_mode).value_or(AdSimulation::Manual)) {
  ResetProcessRecords();
  store_.Load();
  RegisterGameResources(scene_.GetResources());
  CreateStartupObjects(scene_, ad_networks_, config_.config);
  if (options_.open_loading_screen) OpenLoadingScreen(scene_);
  AddBuiltInDumpSections(sections_, *this);
  RegisterGameDumpSections(sections_);
}

void HeadlessApp::StepFrame() {
  clock_.Advance(1.0 / options_.fps);
  scene_.RunFrame();
}

std::int64_t HeadlessApp::FramesFor(double seconds) const {
  // The small allowance keeps 1 s at 60 fps at 60 frames despite rounding.
  return static_cast<std::int64_t>(std::ceil(seconds * options_.fps - 1e-6));
}

nlohmann::ordered_json HeadlessApp::Dump(std::string_view top_key) {
  return sections_.Build(scene_, top_key);
}

}  // namespace pa
