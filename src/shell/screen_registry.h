#pragma once

#include <functional>
#include <string_view>

namespace pa {

// The lobby's screen, which every machine goes back to.
inline constexpr std::string_view kLobbyScreenPath = "Prefabs/MyGameLobby";

// The names under which the machines register their screens.
namespace machine_name {
inline constexpr std::string_view kLittleMary = "LittleMary";
inline constexpr std::string_view kPoker = "Poker";
}  // namespace machine_name

// Where each machine's screen is, registered by the machine with its resources, so the
// screens that open a machine need not include it.
class ScreenRegistry {
 public:
  // The path may follow the language, so it is asked for at each opening.
  using PathOf = std::function<std::string_view()>;

  // Registers the machine's screen, or replaces what it registered before.
  static void Set(std::string_view machine, PathOf path);
  // The machine's screen path now; empty when the machine is not registered.
  static std::string_view PathFor(std::string_view machine);
};

}  // namespace pa
