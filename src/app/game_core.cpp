#include "app/game_core.h"

#include "app/core_dump.h"
#include "app/game_content.h"
#include "app/odds_figures_cache.h"
#include "app/start_screen.h"

namespace pa {
namespace {

ConfigLoad ConfigOf(const CoreOptions& options) {
  if (options.config) return {*options.config, {}};
  return LoadRunConfig(options.config_file);
}

}  // namespace

GameCore::GameCore(const CoreOptions& options, Clock& clock, AppServices& app)
    : machines_(options.machines.empty() ? BuiltInMachines() : options.machines),
      seeded_random_(options.seed),
      store_(options.settings_file),
      services_({&clock, options.random ? options.random : &seeded_random_, &store_, &app}),
      config_(ConfigOf(options)),
      ad_networks_(options.ads) {
  SetActiveOdds(config_.config.odds);  // before the records start from it
  odds_figures_ = std::make_unique<OddsFiguresCache>(ActiveOdds());
  ResetProcessRecords(machines_);
  store_.Load(StoredSettingTypes(machines_));
  scene_ = std::make_unique<Scene>();
  RegisterGameResources(scene_->GetResources(), machines_);
  CreateStartupObjects(*scene_, ad_networks_, config_.config, machines_);
  pointer_ = std::make_unique<PointerInput>(*scene_);
  AddCoreDumpSections(sections_, store_, clock);
  RegisterGameDumpSections(sections_, machines_);
}

GameCore::~GameCore() { EndScene(); }

GameObject* GameCore::OpenStartScreen() { return pa::OpenStartScreen(*scene_); }

void GameCore::EndScene() {
  pointer_.reset();
  scene_.reset();
}

}  // namespace pa
