#pragma once

#include <string_view>

#include "platform/component.h"
#include "shell/diagnostics_config.h"

namespace pa {

class Scene;

// The run's diagnostics setting (from the configuration file), kept on a start-up object for
// the whole run, where the screens' templates find it.
class DiagnosticsSwitch final : public Component {
 public:
  static constexpr std::string_view kObjectName = "DiagnosticsSwitch";

  explicit DiagnosticsSwitch(DiagnosticsConfig config) : config_(config) {}
  std::string_view TypeName() const override { return "DiagnosticsSwitch"; }

  // Whether the scene's start-up object asks for diagnostics on the screen; off without one.
  static bool OnScreen(const Scene& scene);

 private:
  DiagnosticsConfig config_;
};

}  // namespace pa
