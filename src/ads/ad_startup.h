#pragma once

namespace pa {

class GameObject;
class Scene;
struct PrimaryAdConfig;
struct SecondaryAdConfig;
struct SimulatedAdNetworks;

// The advert objects that live for the whole run: a top-level object "Ads" with the
// networks' pump and the Ads component (which adds the secondary controller when first
// enabled), then "AdNetController" and "AdNetOpenAdController" with the primary network's
// components. Returns the "Ads" object. networks outlives the scene.
GameObject* CreateAdvertObjects(Scene& scene, SimulatedAdNetworks& networks,
                                const SecondaryAdConfig& secondary, const PrimaryAdConfig& primary);

}  // namespace pa
