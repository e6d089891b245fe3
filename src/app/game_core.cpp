#include "app/game_core.h"

#include "app/core_dump.h"
#include "app/game_content.h"
#include "app/odds_figures_cache.h"
#include "app/start_screen.h"
#include "shell/odds_config.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

ConfigLoad ConfigOf(const CoreOptions& options) {
  if (options.config) return {*options.config, {}};
  return LoadRunConfig(options.config_file);
}

}  // namespace

GameCore::GameCore(const CoreOptions& options, Clock& clock, AppServices& app)
    : seeded_random_(options.seed),
      store_(options.settings_file),
      service_set_({&clock, options.random ? options.random : &seeded_random_, &store_, &app}),
      services_(service_set_),
      config_(ConfigOf(options)),
      records_(ActiveOddsRecord{config_.config.odds}),
      ad_networks_(options.ads) {
  odds_figures_ = std::make_unique<OddsFiguresCache>(ActiveOdds());
  store_.Load(keys::Types());
  scene_ = std::make_unique<Scene>();
  RegisterGameResources(scene_->GetResources());
  CreateStartupObjects(*scene_, ad_networks_, config_.config);
  pointer_ = std::make_unique<PointerInput>(*scene_);
  AddCoreDumpSections(sections_, store_, clock);
  RegisterGameDumpSections(sections_);
}

GameCore::~GameCore() {
  MakeCurrent();  // what ends acts on this game, whichever took the last turn
  EndScene();
}

void GameCore::MakeCurrent() {
  InstallServices(service_set_);
  InstallRecords(&records_.Records());
}

GameObject* GameCore::OpenStartScreen() { return pa::OpenStartScreen(*scene_); }

void GameCore::EndScene() {
  pointer_.reset();
  scene_.reset();
}

}  // namespace pa
