#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace pa {

class HeadlessApp;

// What a soak checks after every frame: credits never negative; the balance a machine shows
// as it is left equals the balance the lobby opens with; no play flow stands still for a long
// stretch of game time while the player keeps pressing.
class SoakChecks {
 public:
  // Game time without any change of screen or flow, with presses made, that counts as stuck.
  static constexpr double kStuckSeconds = 300;
  static constexpr int kStuckPresses = 50;

  void Pressed() { ++presses_since_change_; }
  // The first fault seen after this frame, or nothing.
  std::optional<std::string> AfterFrame(HeadlessApp& app);

  std::int64_t LobbyReturns() const { return lobby_returns_; }

  // Filled in by the watch on a machine's screen as the screen goes; shared, since the
  // scene may outlive the checks.
  struct Leaving {
    std::string machine;
    std::optional<std::int64_t> shown;  // -1 when the label held no number
  };

 private:
  std::optional<std::string> CheckLedger(HeadlessApp& app);
  std::optional<std::string> CheckStuck(HeadlessApp& app);
  void WatchNewScreen(HeadlessApp& app);

  std::shared_ptr<Leaving> leaving_ = std::make_shared<Leaving>();
  std::uint64_t watched_screen_ = 0;
  std::string flows_;
  double flows_since_ = 0;
  int presses_since_change_ = 0;
  std::int64_t lobby_returns_ = 0;
};

}  // namespace pa
