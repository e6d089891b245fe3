/*
 * Maps machine names to path functions held in the current game's records, and calls the function
 * at each lookup, so no path is cached.
 */
#include "shell/screen_registry.h"

#include <map>
#include <string>

#include "platform/record_set.h"

namespace pa {
namespace {

// The current game's screens.
struct RegisteredPaths {
  // std::less<> lets PathFor search by string_view without building a std::string.
  std::map<std::string, ScreenRegistry::PathOf, std::less<>> paths;
};

std::map<std::string, ScreenRegistry::PathOf, std::less<>>& Paths() {
  return GameRecords().Get<RegisteredPaths>().paths;
}

}  // namespace

void ScreenRegistry::Set(std::string_view machine, PathOf path) {
  Paths().insert_or_assign(std::string(machine), std::move(path));
}

std::string_view ScreenRegistry::PathFor(std::string_view machine) {
  const auto it = Paths().find(machine);
  return it == Paths().end() ? std::string_view() : it->second();
}

}  // namespace pa
