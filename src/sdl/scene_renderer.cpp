#include "sdl/scene_renderer.h"

#include <cmath>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "sdl/font_set.h"

namespace pa {
namespace {

constexpr SDL_Color kBars{0, 0, 0, 255};
constexpr SDL_Color kEmptyView{16, 16, 24, 255};
// A button that cannot be pressed shows its plate this much darker: its dimmed caption
// still reads on it, and it cannot be taken for a usable one.
constexpr SDL_Color kDimmedPlate{64, 64, 76, 255};

SDL_FRect ToFRect(const Rect& r) { return {r.Left(), r.Bottom(), r.size.x, r.size.y}; }

bool IsDimmedPlate(const GameObject& object, const Image& image) {
  const auto* button = object.GetComponent<Button>();
  return button != nullptr && !button->Interactable() && button->OwnImage() == &image;
}

SDL_Color Multiply(const Color& c, const SDL_Color& by) {
  const auto times = [](float channel, Uint8 share) {
    return ToChannel8(channel * static_cast<float>(share) / 255.0f);
  };
  return {times(c.r, by.r), times(c.g, by.g), times(c.b, by.b), ToChannel8(c.a)};
}

// An object's rect in window pixels.
Rect WindowRect(const GameObject& object, const ViewMapping& m) {
  const Rect world = object.WorldRect();
  return {m.ToWindow(world.center), {world.size.x * m.scale, world.size.y * m.scale}};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), pictures_(renderer, fonts), text_(renderer, fonts) {}

ViewMapping SceneRenderer::Draw(Scene& scene, const Camera& camera, float reserved_bottom) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const ViewMapping mapping =
      ViewMapping::Fit(camera, width, height - static_cast<int>(reserved_bottom));
  if (mapping.scale != last_scale_) {
    text_.Clear();
    pictures_.Clear();
    last_scale_ = mapping.scale;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer_);
  const SDL_FRect view = ToFRect(mapping.WindowArea());
  SDL_SetRenderDrawColor(renderer_, kEmptyView.r, kEmptyView.g, kEmptyView.b, kEmptyView.a);
  SDL_RenderFillRectF(renderer_, &view);
  // Nothing is drawn on the bars.
  const SDL_Rect clip{static_cast<int>(view.x), static_cast<int>(view.y),
                      static_cast<int>(view.w + 0.5f), static_cast<int>(view.h + 0.5f)};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (GameObject* object : scene.DrawOrder()) {
    if (object->ActiveInHierarchy()) DrawObject(*object, mapping);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return mapping;
}

void SceneRenderer::DrawObject(GameObject& object, const ViewMapping& mapping) {
  for (Component* component : object.Components()) {
    const auto* image = dynamic_cast<const Image*>(component);
    if (image == nullptr || !image->Enabled() || image->Alpha() <= 0) continue;
    const Rect rect = WindowRect(object, mapping);
    if (rect.size.x <= 0 || rect.size.y <= 0) continue;
    const SDL_FRect target = ToFRect(rect);
    if (log_ != nullptr) log_->pictures.push_back({image->GetSprite().sheet, target, log_->Next()});
    const Color& c = image->GetColor();
    const SDL_Color tint =
        Multiply(c, IsDimmedPlate(object, *image) ? kDimmedPlate : SDL_Color{255, 255, 255, 255});
    if (image->GetSprite().IsNone()) {
      SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
      SDL_RenderFillRectF(renderer_, &target);
      continue;
    }
    const PictureCache::Picture picture =
        pictures_.Get(image->GetSprite(), rect.size.x, rect.size.y);
    SDL_Texture* texture = picture.texture;
    if (texture == nullptr) continue;
    SDL_SetTextureBlendMode(texture,
                            picture.opaque && c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Whole pixels, the size the picture was painted at: copied without scaling.
    const SDL_FRect whole{std::round(target.x), std::round(target.y), std::round(target.w),
                          std::round(target.h)};
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &whole);
  }
  for (Component* component : object.Components()) {
    if (auto* label = dynamic_cast<Label*>(component)) text_.DrawLabel(*label, mapping);
  }
}

}  // namespace pa
