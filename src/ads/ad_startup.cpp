#include "ads/ad_startup.h"

#include "ads/ad_net_controller.h"
#include "ads/ad_net_open_ad_controller.h"
#include "ads/ads.h"
#include "ads/simulated_ad_networks.h"
#include "platform/scene.h"
#include "shell/game_config.h"

namespace pa {

GameObject* CreateAdvertObjects(Scene& scene, SimulatedAdNetworks& networks,
                                const GameConfig& config) {
  GameObject* object = scene.CreateObject("Ads");
  object->AddComponent<AdNetworkPump>(networks);
  object->AddComponent<Ads>(networks.secondary, config.secondary);
  scene.CreateObject("AdNetController")
      ->AddComponent<AdNetController>(networks.primary, config.primary);
  scene.CreateObject("AdNetOpenAdController")
      ->AddComponent<AdNetOpenAdController>(networks.primary, config.primary);
  return object;
}

}  // namespace pa
