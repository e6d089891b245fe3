#pragma once

#include <string_view>

#include "ads/simulated_primary_network.h"
#include "ads/simulated_secondary_network.h"
#include "platform/component.h"

namespace pa {

// The simulated advert networks of one run. The front end owns them and keeps them alive
// beyond its scene, whose components listen to them.
struct SimulatedAdNetworks {
  explicit SimulatedAdNetworks(AdSimulation mode, AdEventThread thread = AdEventThread::Caller)
      : secondary(mode, thread), primary(mode, thread) {}

  void Update(double now) {
    secondary.Update(now);
    primary.Update(now);
  }

  SimulatedSecondaryNetwork secondary;
  SimulatedPrimaryNetwork primary;
};

// Hands the game clock to the simulated networks once per frame.
class AdNetworkPump final : public Component {
 public:
  explicit AdNetworkPump(SimulatedAdNetworks& networks) : networks_(networks) {}
  std::string_view TypeName() const override { return "AdNetworkPump"; }
  void OnFrame() override;

 private:
  SimulatedAdNetworks& networks_;
};

}  // namespace pa
