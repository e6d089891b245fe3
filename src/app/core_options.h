#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "ads/simulated_secondary_network.h"
#include "app/game_config.h"
#include "shell/machine_descriptor.h"

namespace pa {

class RandomSource;

// What a front end chooses for a run of the game.
struct CoreOptions {
  static constexpr std::uint64_t kDefaultSeed = 20260101;

  std::filesystem::path settings_file;  // empty: an in-memory store
  std::uint64_t seed = kDefaultSeed;
  AdSimulation ads = AdSimulation::Manual;
  std::optional<std::filesystem::path> config_file;  // none: the built-in defaults
  // Used as it stands in place of reading a file (tests that need other links or ids).
  std::optional<GameConfig> config;
  // Draws come from here instead of the seeded generator (tests that steer draws).
  RandomSource* random = nullptr;
  // The game's machines, in the lobby's order; empty: those the build lists.
  Machines machines;
};

}  // namespace pa
