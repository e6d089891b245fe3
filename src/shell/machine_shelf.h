#pragma once

#include <string_view>

#include "platform/component.h"
#include "shell/machine_descriptor.h"

namespace pa {

class GameObject;

// The run's machines, in the order the lobby and the statistics page show them, kept on a
// start-up object for the whole run.
class MachineShelf final : public Component {
 public:
  static constexpr std::string_view kObjectName = "Machines";

  explicit MachineShelf(Machines machines) : machines_(std::move(machines)) {}
  std::string_view TypeName() const override { return "MachineShelf"; }

  // The machines of the scene's start-up object; none without one.
  static const Machines& Of(const Scene& scene);
  // The machine whose controller sits on the screen's root; null for any other screen.
  static const MachineDescriptor* OnScreen(const Scene& scene, const GameObject* screen);

 private:
  Machines machines_;
};

}  // namespace pa
