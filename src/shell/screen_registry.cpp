#include "shell/screen_registry.h"

#include <map>
#include <string>

namespace pa {
namespace {

// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, ScreenRegistry::PathOf, std::less<>>& Paths() {
  static std::map<std::string, ScreenRegistry::PathOf, std::less<>> paths;
  return paths;
}

}  // namespace

void ScreenRegistry::Set(std::string_view machine, PathOf path) {
  Paths().insert_or_assign(std::string(machine), std::move(path));
}

std::string_view ScreenRegistry::PathFor(std::string_view machine) {
  const auto it = Paths().find(machine);
  // The registered function runs at each lookup. Its result is a view, so the text behind it must
  // outlive this call.
  return it == Paths().end() ? std::string_view() : it->second();
}

void ScreenRegistry::reset() { Paths().clear(); }

}  // namespace pa
