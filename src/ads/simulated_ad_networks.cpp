/*
 * Passes the current game time to both simulated networks each frame.
 */
#include "ads/simulated_ad_networks.h"

#include "platform/clock.h"
#include "platform/services.h"

namespace pa {

void AdNetworkPump::OnFrame() { networks_.Update(GameClock().Time()); }

}  // namespace pa
