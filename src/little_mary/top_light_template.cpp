/*
 * Creates the top lamp's image together with the component that holds its pictures, and registers
 * the sheet they come from. One count governs both, so the sheet is registered with as many
 * sprites as the builder loads.
 */
#include "little_mary/top_light_template.h"

#include "little_mary/cs_top_light.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"

namespace pa {
namespace {

constexpr const char* kTopLightSheet = "MaLi/Sprite/TopLight";  // [0] idle, [1] and [2] on
constexpr int kTopLightCount = 3;

}  // namespace

Cs_TopLight* BuildTopLight(Scene& scene, GameObject* parent, Rect rect) {
  const SpriteLibrary& sprites = scene.GetResources().sprites;
  Image* image = MakeImage(scene, parent, "TopLight", rect, sprites.Load(kTopLightSheet));
  auto* lamp = image->Object().AddComponent<Cs_TopLight>();
  lamp->Img_Light = image;
  // The sheet's order is kept, so index 0 stays the idle picture.
  for (int i = 0; i < kTopLightCount; ++i) lamp->Spr_Light[i] = sprites.Load(kTopLightSheet, i);
  return lamp;
}

void RegisterTopLightResources(Resources& resources) {
  resources.sprites.Register(kTopLightSheet, kTopLightCount);
}

}  // namespace pa
