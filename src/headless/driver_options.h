#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/core_options.h"

namespace pa {

// How the headless driver runs: the command line's options, resolved.
struct DriverOptions {
  static constexpr std::uint64_t kDefaultSeed = CoreOptions::kDefaultSeed;

  std::filesystem::path settings_file;  // empty: an in-memory store
  std::uint64_t seed = kDefaultSeed;
  std::string language = "en";  // the system language the device reports
  bool reduced_motion = false;  // whether the device asks for less motion
  int fps = 60;
  std::string ads_mode = "manual";  // how the simulated advert networks behave
  std::optional<std::filesystem::path> config_file;
  // Start as the app does, with the loading screen open ("pocket-arcade script"); tests that
  // build their own scene leave it off. "open" replaces whatever screen is open.
  bool open_loading_screen = false;
};

}  // namespace pa
