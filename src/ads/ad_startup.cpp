/*
 * Builds the advert objects and wires both simulated networks into them. The pump and Ads share
 * one object, while each primary component gets an object of its own. Both primary components
 * receive the same network and the same configuration.
 */
#include "ads/ad_startup.h"

#include "ads/ad_config.h"
#include "ads/ad_net_controller.h"
#include "ads/ad_net_open_ad_controller.h"
#include "ads/ads.h"
#include "ads/simulated_ad_networks.h"
#include "platform/scene.h"

namespace pa {

GameObject* CreateAdvertObjects(Scene& scene, SimulatedAdNetworks& networks,
                                const SecondaryAdConfig& secondary,
                                const PrimaryAdConfig& primary) {
  GameObject* object = scene.CreateObject("Ads");
  object->AddComponent<AdNetworkPump>(networks);
  object->AddComponent<Ads>(networks.secondary, secondary);
  scene.CreateObject("AdNetController")->AddComponent<AdNetController>(networks.primary, primary);
  scene.CreateObject("AdNetOpenAdController")
      ->AddComponent<AdNetOpenAdController>(networks.primary, primary);
  return object;
}

}  // namespace pa
