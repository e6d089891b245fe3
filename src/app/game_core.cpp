/*
 * Assembles one game from its options and the front end's clock and services, then steps it a
 * frame at a time. The constructor's member list sets up services, configuration, records and
 * networks, and its body adds the caches, the loaded store, the scene and the dump sections.
 * RunFrame drives the game clock and the scene together and ends by writing the saves.
 */
#include "app/game_core.h"

#include "app/core_dump.h"
#include "app/gamble_figures_cache.h"
#include "app/game_content.h"
#include "app/hold_advice_cache.h"
#include "app/odds_figures_cache.h"
#include "app/start_screen.h"
#include "shell/odds_config.h"
#include "shell/player_settings.h"

namespace pa {
namespace {

// A ready-made configuration wins over a file, which is then not read.
ConfigLoad ConfigOf(const GameOptions& options) {
  if (options.config) return {*options.config, {}};
  return LoadRunConfig(options.config_file);
}

}  // namespace

// The service set points at the clock, the generator and the store, so those members are declared
// before it; records_ likewise needs config_ for its odds.
GameCore::GameCore(const GameOptions& options, Clock& clock, AppServices& app)
    : machines_(options.machines.empty() ? BuiltInMachines() : options.machines),
      seeded_random_(options.seed.value_or(GameOptions::kDefaultSeed)),
      game_clock_(clock),
      store_(options.settings_file),
      service_set_(
          {&game_clock_, options.random ? options.random : &seeded_random_, &store_, &app}),
      services_(service_set_),
      config_(ConfigOf(options)),
      records_(ActiveOddsRecord{config_.config.odds}),
      ad_networks_(options.ads.value_or(AdSimulation::Manual)) {
  odds_figures_ = std::make_unique<OddsFiguresCache>(ActiveOdds());
  hold_advice_ = std::make_unique<HoldAdviceCache>(options.advice_waits);
  gamble_figures_ = std::make_unique<GambleFiguresCache>();
  store_.Load(StoredSettingTypes(machines_));
  CheckStoredMachineData(machines_);
  scene_ = std::make_unique<Scene>();
  scene_->Audio().SetVolume(PlayerSettings::Load().MixVolume());
  RegisterGameResources(scene_->GetResources(), machines_);
  CreateStartupObjects(*scene_, ad_networks_, config_.config, machines_);
  pointer_ = std::make_unique<PointerInput>(*scene_);
  AddCoreDumpSections(sections_, store_, game_clock_);
  RegisterGameDumpSections(sections_, machines_);
  store_.DeferSaves(true);  // from here on a frame's saves are written at its end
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

void GameCore::RunFrame() {
  // Read once a frame, so a speed changed during a step counts from the next frame. At speed 3
  // there is one BeginFrame, three clock and scene steps, and one flush.
  const int steps = PlayerSettings::Load().speed;
  game_clock_.BeginFrame();
  for (int step = 0; step < steps && scene_ != nullptr; ++step) {
    game_clock_.Step();
    scene_->RunFrame();
  }
  store_.Flush();
}

bool GameCore::WriteSaves() { return store_.Flush(); }

void GameCore::EndScene() {
  // The pointer was made on the scene, so it goes first. Resetting empty pointers does nothing, so
  // the destructor may follow an explicit call.
  pointer_.reset();
  scene_.reset();
}

}  // namespace pa
