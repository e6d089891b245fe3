#pragma once

namespace pa {

// Developer aids on the screens (the lobby's line about the app-open advert): kept in the
// dump and the log always, drawn only when asked for, never to a player by default.
struct DiagnosticsConfig {
  bool on_screen = false;

  friend bool operator==(const DiagnosticsConfig&, const DiagnosticsConfig&) = default;
};

}  // namespace pa
