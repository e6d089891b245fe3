#pragma once

#include <memory>

#include "ads/simulated_ad_networks.h"
#include "app/dump_sections.h"
#include "app/game_options.h"
#include "platform/pointer_input.h"
#include "platform/random.h"
#include "platform/record_set.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/stepped_clock.h"

namespace pa {

class AppServices;
class Clock;
class GameObject;
class OddsFiguresCache;
class HoldAdviceCache;
class GambleFiguresCache;

// The whole game without its front end: the services (a game clock over the front end's
// clock, and the front end's application services), the configuration, the game's records (every
// screen's shared state, starting from the configuration's odds), the simulated advert networks,
// the scene with every folder's resources and the start-up objects, one pointer and the registry of
// the state dump's sections. Creating it loads the settings file; its services and records
// stay installed until it is destroyed (cores end in the reverse order of their making).
// Two cores are two independent games: a front end that steps several in turn makes each
// current before it acts on it. The saves a frame asks for are written at the frame's end.
// A front end adds a loop, input and output.
class GameCore {
 public:
  GameCore(const GameOptions& options, Clock& clock, AppServices& app);
  ~GameCore();
  GameCore(const GameCore&) = delete;
  GameCore& operator=(const GameCore&) = delete;

  // Installs this game's services and records, for the code that runs next. Not while
  // another core's advert threads run.
  void MakeCurrent();

  // Opens the first screen of a run (the loading screen, or the first registered stand-in).
  GameObject* OpenStartScreen();
  // Ends the scene: its components' destroy hooks run (on the current game: make this one
  // current first when several take turns). The store stays usable. Once.
  void EndScene();
  // One drawn frame, after the front end's clock has moved on: as many game steps of the
  // scene as the player's game speed asks for, then the saves they asked for are written.
  void RunFrame();
  // Writes the saves asked for since the last frame's end (by commands between frames, or
  // before the app may be ended in the background); false when the file cannot be written.
  bool WriteSaves();

  Scene& GetScene() { return *scene_; }
  const Scene& GetScene() const { return *scene_; }
  PointerInput& Pointer() { return *pointer_; }
  SettingsStore& Store() { return store_; }
  const SettingsStore& Store() const { return store_; }
  // The configuration (--config, else the built-in defaults) and what was wrong with it.
  const GameConfig& Config() const { return config_.config; }
  const std::vector<std::string>& ConfigProblems() const { return config_.problems; }
  SimulatedAdNetworks& AdNetworks() { return ad_networks_; }
  DumpSections& Sections() { return sections_; }
  const Machines& GameMachines() const { return machines_; }

 private:
  Machines machines_;
  Pcg32Random seeded_random_;
  SteppedClock game_clock_;  // what the screens read
  SettingsStore store_;
  ServiceSet service_set_;
  ScopedServices services_;
  ConfigLoad config_;
  ScopedRecords records_;            // before the networks: their threads read the records
  SimulatedAdNetworks ad_networks_;  // before the scene: its advert components listen to it
  std::unique_ptr<Scene> scene_;     // after the services: its components use them to the end
  std::unique_ptr<PointerInput> pointer_;
  DumpSections sections_;
  std::unique_ptr<OddsFiguresCache> odds_figures_;  // the help pages' odds, worked out on demand
  std::unique_ptr<HoldAdviceCache> hold_advice_;    // the poker coach's tables
  std::unique_ptr<GambleFiguresCache> gamble_figures_;  // the trainer's gamble figures
};

}  // namespace pa
