#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "headless/script_commands.h"

namespace pa {

class HeadlessApp;

// One event a simulated advert network can be made to raise: "ad NETWORK EVENT ARGS".
struct AdEvent {
  std::string name;
  std::size_t min_args = 0;
  std::size_t max_args = 0;
  std::string usage;  // of the arguments: "interstitial|rewarded|PLACEMENT"
  std::function<CommandResult(HeadlessApp& app, const std::vector<std::string>& args)> raise;
};

// The events of each network, one file per network.
std::vector<AdEvent> SecondaryAdEvents();  // ad secondary ...
std::vector<AdEvent> PrimaryAdEvents();    // ad primary ...
std::vector<AdEvent> AppAdEvents();        // ad app foreground|background

}  // namespace pa
