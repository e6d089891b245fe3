/*
 * Assembles the send light and registers its picture, its clips and the builder itself, so that
 * the object can be made through its template path. Both functions use the same name constants,
 * which keeps what is registered and what is loaded in step.
 */
#include "little_mary/send_light_template.h"

#include <string>

#include "little_mary/cs_send_light.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"

namespace pa {
namespace {

constexpr const char* kSendLightSheet = "MaLi/Sprite/SendLight";
constexpr const char* kStartClip = "MaLi/Audio/SendLight";
constexpr const char* kArriveClip = "MaLi/Audio/SendLight_Ok";
constexpr float kLightSize = 60;

}  // namespace

GameObject* BuildSendLight(Scene& scene) {
  GameObject* root = scene.CreateObject("SendLight");
  auto* light = root->AddComponent<Cs_SendLight>();
  const Resources& resources = scene.GetResources();
  // The picture is a child of the root, so it starts at the root's own position.
  light->Go_Light = MakeImage(scene, root, "Go_Light", {{0, 0}, {kLightSize, kLightSize}},
                              resources.sprites.Load(kSendLightSheet));
  light->RunLight = resources.clips.Load(kStartClip);
  light->RunLight_Ok = resources.clips.Load(kArriveClip);
  // Deactivated only after the picture and both clips are in place, so whoever activates it finds
  // it complete.
  root->SetActive(false);
  return root;
}

void RegisterSendLightResources(Resources& resources) {
  resources.sprites.Register(kSendLightSheet, 1);
  resources.clips.Register(kStartClip, 0.5f);
  resources.clips.Register(kArriveClip, 0.3f);
  resources.templates.AddPart(std::string(Cs_SendLight::kTemplatePath), BuildSendLight);
}

}  // namespace pa
