#include "app/game_core.h"

#include "app/core_dump.h"
#include "app/game_content.h"
#include "app/odds_figures_cache.h"
#include "app/start_screen.h"
#include "shell/player_settings.h"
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
      game_clock_(clock),
      store_(options.settings_file),
      services_({&game_clock_, options.random ? options.random : &seeded_random_, &store_, &app}),
      config_(ConfigOf(options)),
      ad_networks_(options.ads) {
  SetActiveOdds(config_.config.odds);  // before the records start from it
  odds_figures_ = std::make_unique<OddsFiguresCache>(ActiveOdds());
  ResetProcessRecords();
  store_.Load(keys::Types());
  scene_ = std::make_unique<Scene>();
  scene_->Audio().SetVolume(PlayerSettings::Load().MixVolume());
  RegisterGameResources(scene_->GetResources());
  CreateStartupObjects(*scene_, ad_networks_, config_.config);
  pointer_ = std::make_unique<PointerInput>(*scene_);
  AddCoreDumpSections(sections_, store_, game_clock_);
  RegisterGameDumpSections(sections_);
}

GameCore::~GameCore() { EndScene(); }

void GameCore::RunFrame() {
  const int steps = PlayerSettings::Load().speed;
  game_clock_.BeginFrame();
  for (int step = 0; step < steps && scene_ != nullptr; ++step) {
    game_clock_.Step();
    scene_->RunFrame();
  }
}

GameObject* GameCore::OpenStartScreen() { return pa::OpenStartScreen(*scene_); }

void GameCore::EndScene() {
  pointer_.reset();
  scene_.reset();
}

}  // namespace pa
