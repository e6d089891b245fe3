/*
 * Carries out the script's "ad NETWORK EVENT ARGS" lines. Ad finds the network in a table, and
 * RaiseEvent finds the event in that network's list, checks the argument count and calls its
 * handler. An unknown name or a wrong count becomes an error text that lists what would have been
 * accepted.
 */
#include "headless/ad_commands.h"

#include <algorithm>

namespace pa {
namespace {

// The simulated networks a script can drive, by the name it uses for each.
struct AdNetworkEvents {
  const char* network;
  // Called anew for each command, so the event list is built when a script names the network.
  std::vector<AdEvent> (*events)();
};

constexpr AdNetworkEvents kNetworks[] = {
    {"secondary", &SecondaryAdEvents},
    {"primary", &PrimaryAdEvents},
    {"app", &AppAdEvents},
};

// Counts the network and the event as well, so 8 leaves at most 6 words for the event's own
// arguments.
constexpr std::size_t kMaxAdArgs = 8;

std::string Names(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

CommandResult RaiseEvent(const std::string& network, const std::vector<AdEvent>& events,
                         HeadlessApp& app, const std::vector<std::string>& args) {
  const auto event = std::find_if(events.begin(), events.end(),
                                  [&](const AdEvent& e) { return e.name == args[1]; });
  if (event == events.end()) {
    std::vector<std::string> names;
    for (const AdEvent& e : events) names.push_back(e.name);
    return "ad " + network + ": unknown event '" + args[1] + "' (one of " + Names(names) + ")";
  }
  const std::vector<std::string> rest(args.begin() + 2, args.end());
  // Handlers index their arguments without checking, so the counts must be enforced here. "ad
  // secondary loaded" leaves rest empty while the event wants 1, and the message ends in "not 0".
  if (rest.size() < event->min_args || rest.size() > event->max_args) {
    return "ad " + network + " " + event->name + " takes " + std::to_string(event->min_args) +
           (event->min_args == event->max_args ? "" : " to " + std::to_string(event->max_args)) +
           " arguments (ad " + network + " " + event->name +
           (event->usage.empty() ? "" : " " + event->usage) + "), not " +
           std::to_string(rest.size());
  }
  return event->raise(app, rest);
}

CommandResult Ad(ScriptContext& context, const std::vector<std::string>& args) {
  for (const AdNetworkEvents& network : kNetworks) {
    if (args[0] == network.network) {
      return RaiseEvent(network.network, network.events(), context.app, args);
    }
  }
  std::vector<std::string> names;
  for (const AdNetworkEvents& network : kNetworks) names.emplace_back(network.network);
  return "ad: unknown network '" + args[0] + "' (one of " + Names(names) + ")";
}

}  // namespace

std::vector<ScriptCommand> AdCommands() {
  // The minimum of 2 is what lets Ad read args[0] and RaiseEvent read args[1].
  return {{"ad", 2, kMaxAdArgs, "ad NETWORK EVENT [ARGS]", Ad}};
}

}  // namespace pa
