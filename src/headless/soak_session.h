#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace pa {

class HeadlessApp;

struct SoakOptions {
  std::int64_t frames = 100000;
  std::uint64_t seed = 1;  // of the player's choices; the game's own seed is the app's
};

struct SoakReport {
  std::int64_t frames = 0;
  std::int64_t presses = 0;
  std::int64_t holds = 0;
  std::int64_t advert_events = 0;
  std::int64_t lobby_returns = 0;
  std::optional<std::string> finding;  // the first fault seen; the soak stops there
};

// Plays the whole app at random for the given number of frames: presses of every button a
// player could press now, press-and-hold, the advert networks' events and the app's moves to
// and from the background, with frames between; checks every frame (see SoakChecks). Every
// command that took effect goes to replay as a driver script line, so "pocket-arcade script"
// replays the session on the same seed; the script ends with a dump.
SoakReport RunSoak(HeadlessApp& app, const SoakOptions& options, std::ostream& replay);

}  // namespace pa
