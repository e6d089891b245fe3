#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "ads/simulated_secondary_network.h"
#include "app/game_config.h"
#include "shell/machine_descriptor.h"

namespace pa {

class RandomSource;

// What a run of the game is started with: one value, from the command line through a front
// end to the core. What it leaves open each front end fills in its own way.
struct GameOptions {
  static constexpr std::uint64_t kDefaultSeed = 20260101;

  std::filesystem::path settings_file{};  // empty: an in-memory store
  // The system language the device reports; empty: the platform's (the headless driver's
  // is "en").
  std::string language{};
  // Whether the device asks for less motion (the headless driver's; a window asks the
  // device itself).
  bool reduced_motion = false;
  std::optional<std::uint64_t> seed{};  // none: kDefaultSeed; a fresh seed every run in a window
  int fps = 60;                         // frames a second of the game clock
  // How the simulated advert networks behave; none: manual headless, auto in a window.
  std::optional<AdSimulation> ads{};
  std::optional<std::filesystem::path> config_file{};  // none: the built-in defaults
  // Used as it stands in place of reading a file (tests that need other links or ids).
  std::optional<GameConfig> config{};
  // Draws come from here instead of the seeded generator (tests that steer draws).
  RandomSource* random = nullptr;
  // The front end starts as the app does, with the loading screen open; tests that build
  // their own scene leave it off.
  bool open_start_screen = false;
  // The game's machines, in the lobby's order; empty: those the build lists.
  Machines machines{};
  // The poker coach's table is built at its first ask instead of in the background (the
  // headless driver's and tests': the advice is there the same frame every run).
  bool advice_waits = false;
};

}  // namespace pa
