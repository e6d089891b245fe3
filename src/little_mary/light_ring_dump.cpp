/*
 * Takes a read-only snapshot of the light ring as JSON, combining the lamps held by the ring
 * component with the send lights found in its scene.
 */
#include "little_mary/light_ring_dump.h"

#include "little_mary/cs_ma_li_open.h"
#include "little_mary/cs_send_light.h"
#include "platform/image.h"
#include "platform/scene.h"

namespace pa {
namespace {

template <class Lamps>
nlohmann::ordered_json ShownLamps(const Lamps& lamps) {
  auto shown = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    // The slot index is stored, not a flag; null slots are skipped without shifting the numbers of
    // later lamps.
    if (lamps[i] != nullptr && lamps[i]->Enabled()) shown.push_back(i);
  }
  return shown;
}

nlohmann::ordered_json SendLights(Scene& scene) {
  auto lights = nlohmann::ordered_json::array();
  // Send lights are recognised by their component, so they are listed in draw order, and the array
  // is empty when there are none.
  for (const GameObject* object : scene.DrawOrder()) {
    const auto* light = object->GetComponent<Cs_SendLight>();
    if (light == nullptr) continue;
    lights.push_back(
        {{"S_inx", light->S_inx}, {"E_inx", light->E_inx}, {"Run_Pa", StateName(light->Run_Pa)}});
  }
  return lights;
}

}  // namespace

nlohmann::ordered_json DumpLightRing(const Cs_MaLiOpen& ring) {
  return {
      {"OpenFlow_PB", StateName(ring.OpenFlow_PB)},
      {"lit_lamps", ShownLamps(ring.Roll_Light)},
      {"lit_rate_lamps", ShownLamps(ring.Bet_Light)},
      {"send_lights", SendLights(ring.GetScene())},
  };
}

}  // namespace pa
