/*
 * Draws a scene into a window-sized canvas texture, repainting only what changed, and copies the
 * result to the window. Draw fits the view, drops cached pictures when the scale changes, has
 * DrawChanged repaint the areas that regions_ reports and DrawBeside the side panel, then hands
 * over to CopyToOutput. The canvas carries the last frame's pixels from call to call, so whatever
 * makes them stale must reset regions_ before DrawChanged runs. PaintAhead works apart from this
 * and fills the picture cache for objects not yet active.
 */
#include "sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "sdl/font_set.h"
#include "sdl/scene_fingerprint.h"

namespace pa {
namespace {

constexpr SDL_Color kBars{0, 0, 0, 255};
// The backdrop beside the view is shaded so the game itself stands out.
constexpr Uint8 kBesideShade = 140;
constexpr SDL_Color kEmptyView{16, 16, 24, 255};
// A button that cannot be pressed shows its plate this much darker: its dimmed caption
// still reads on it, and it cannot be taken for a usable one.
constexpr SDL_Color kDimmedPlate{64, 64, 76, 255};
// Backdrops beside the view kept at once: a screen's, and those of what opens over it.
constexpr std::size_t kMostBesides = 8;
// Pixels a band of a picture painted ahead holds, at most (one row at least).
constexpr float kAheadBandPixels = 16384;

// Window y grows downward, so the rect's lowest y, its Bottom, is the top edge for SDL.
SDL_FRect ToFRect(const Rect& r) { return {r.Left(), r.Bottom(), r.size.x, r.size.y}; }

// The whole pixels a rect touches, and a pixel more for smoothed edges.
SDL_Rect PixelBounds(const SDL_FRect& r) {
  // An empty rect stays empty instead of gaining the extra pixels. Otherwise x 10.4 with width 5.2
  // gives left 9 and width 8: pixels 10 to 15 are touched, and one is added on either side.
  if (r.w <= 0 || r.h <= 0) return {0, 0, 0, 0};
  const int left = static_cast<int>(std::floor(r.x)) - 1;
  const int top = static_cast<int>(std::floor(r.y)) - 1;
  return {left, top, static_cast<int>(std::ceil(r.x + r.w)) + 1 - left,
          static_cast<int>(std::ceil(r.y + r.h)) + 1 - top};
}
SDL_Rect PixelBounds(const Rect& r) { return PixelBounds(ToFRect(r)); }

SDL_FRect UnionF(const SDL_FRect& a, const SDL_FRect& b) {
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// Only the button's own image counts, so other images on the same object keep their colours.
bool IsDimmedPlate(const GameObject& object, const Image& image) {
  const auto* button = object.GetComponent<Button>();
  return button != nullptr && !button->Interactable() && button->OwnImage() == &image;
}

SDL_Color Multiply(const Color& c, const SDL_Color& by) {
  const auto times = [](float channel, Uint8 share) {
    return ToChannel8(channel * static_cast<float>(share) / 255.0f);
  };
  // Alpha is passed on unscaled, so dimming darkens a plate without making it more transparent.
  return {times(c.r, by.r), times(c.g, by.g), times(c.b, by.b), ToChannel8(c.a)};
}

// An object's rect in window pixels.
Rect WindowRect(const GameObject& object, const ViewMapping& m) {
  const Rect world = object.WorldRect();
  return {m.ToWindow(world.center), {world.size.x * m.scale, world.size.y * m.scale}};
}

// The screen's backdrop: the first shown picture that covers the whole view.
GameObject* FindBackdrop(const std::vector<GameObject*>& objects, const ViewMapping& m) {
  const Rect area = m.WindowArea();
  for (GameObject* object : objects) {
    const auto* image = object->GetComponent<Image>();
    if (image == nullptr || !image->Enabled() || image->GetSprite().IsNone()) continue;
    const Rect rect = WindowRect(*object, m);
    // Only the sizes are compared, with one pixel of slack for rounding.
    if (rect.size.x >= area.size.x - 1 && rect.size.y >= area.size.y - 1) return object;
  }
  return nullptr;
}

// A software renderer draws into pixels that stay as drawn; others may lose them on
// presenting.
bool KeepsOutput(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer),
      output_kept_(KeepsOutput(renderer)),
      pictures_(renderer, fonts),
      text_(renderer, fonts) {}

SceneRenderer::~SceneRenderer() {
  if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
  ClearBesides();
}

SDL_Texture* SceneRenderer::Canvas(int width, int height) {
  if (canvas_ != nullptr && width == canvas_width_ && height == canvas_height_) return canvas_;
  if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
  canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              std::max(width, 1), std::max(height, 1));
  canvas_width_ = width;
  canvas_height_ = height;
  // A new texture holds none of the last frame, so everything must be drawn into it again.
  regions_.Reset();
  return canvas_;
}

ViewMapping SceneRenderer::Draw(Scene& scene, const Camera& camera, float reserved_bottom,
                                const SideContent& beside) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const ViewMapping mapping =
      ViewMapping::Fit(camera, width, height - static_cast<int>(reserved_bottom));
  scene.SetStretch(mapping.Stretch());
  if (mapping.scale != last_scale_) {
    // Cached texts and pictures were made for the old scale. They go before anything is drawn, so
    // that this frame makes them anew at the new size.
    text_.Clear();
    pictures_.Clear();
    ClearBesides();
    last_scale_ = mapping.scale;
    regions_.Reset();
  }
  SDL_Texture* canvas = Canvas(width, height);
  // Drawn into a log, every object is drawn and noted.
  if (canvas == nullptr || log_ != nullptr) regions_.Reset();
  // A null canvas makes the window itself the target; the reset above then ensures a whole frame
  // is drawn there.
  SDL_SetRenderTarget(renderer_, canvas);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const SDL_FRect view = ToFRect(mapping.WindowArea());
  const SDL_Rect clip{static_cast<int>(view.x), static_cast<int>(view.y),
                      static_cast<int>(view.w + 0.5f), static_cast<int>(view.h + 0.5f)};
  std::vector<GameObject*> objects;
  for (GameObject* object : scene.DrawOrder()) {
    if (object->ActiveInHierarchy()) objects.push_back(object);
  }
  GameObject* backdrop = FindBackdrop(objects, mapping);
  const std::uint64_t backdrop_look = backdrop != nullptr ? ObjectFingerprint(*backdrop) : 0;
  // The backdrop also fills the space beside the view, which regions_ does not track and which
  // only a whole frame or a changed side panel repaints. A new look therefore forces a whole
  // frame.
  if (backdrop_look != backdrop_) regions_.Reset();
  backdrop_ = backdrop_look;
  changed_ = DrawChanged(objects, mapping, clip, backdrop);
  const bool whole = changed_.size() == 1 && SDL_RectEquals(&changed_[0], &clip);
  const int usable_height = height - static_cast<int>(reserved_bottom);
  // DrawBeside must stay first in the condition: the panel is drawn on whole frames too, and only
  // the extra rect is unneeded then.
  if (DrawBeside(beside, backdrop, mapping, usable_height, whole) && !whole) {
    changed_.push_back(SidePanel::Strip(mapping, usable_height));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  CopyToOutput(canvas, width, height, whole);
  return mapping;
}

void SceneRenderer::CopyToOutput(SDL_Texture* canvas, int width, int height, bool whole) {
  // Copying only the changed areas relies on the window still showing the last frame. Where it may
  // not, the list is widened to the whole window; where it does and nothing changed, the list is
  // empty and nothing is copied.
  if (whole || !output_kept_ || canvas == nullptr) changed_.assign(1, {0, 0, width, height});
  // Without a canvas the frame was already drawn straight to the window.
  if (canvas == nullptr) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& area : changed_) SDL_RenderCopy(renderer_, canvas, &area, &area);
}

std::vector<SDL_Rect> SceneRenderer::DrawChanged(const std::vector<GameObject*>& objects,
                                                 const ViewMapping& mapping, const SDL_Rect& view,
                                                 GameObject* backdrop) {
  regions_.Begin();
  std::uint64_t previous = 0;
  for (GameObject* object : objects) {
    // The object drawn before it is part of how it looks: a change of order redraws it.
    const std::uint64_t hash = Fingerprint().Add(ObjectFingerprint(*object)).Add(previous).Value();
    // When the order A, B, C becomes A, C, B, both B and C get a new hash, since each now follows
    // another object, while A keeps its own.
    previous = object->Id();
    regions_.Note(object->Id(), hash, PixelBounds(WindowRect(*object, mapping)));
  }
  std::vector<SDL_Rect> changed = regions_.Changed(view);
  const bool whole = changed.size() == 1 && SDL_RectEquals(&changed[0], &view);
  // The bars lie outside the view, so they are cleared with clipping off, before the loop below
  // narrows it to the changed areas.
  if (whole) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_);
    if (backdrop != nullptr) FillBeside(*backdrop, mapping);
  }
  for (const SDL_Rect& area : changed) {
    // Nothing is drawn on the bars.
    SDL_RenderSetClipRect(renderer_, &area);
    // The area starts from a plain fill because translucent pictures and text would otherwise
    // blend with what the last frame left there.
    SDL_SetRenderDrawColor(renderer_, kEmptyView.r, kEmptyView.g, kEmptyView.b, kEmptyView.a);
    SDL_RenderFillRect(renderer_, &area);
    for (GameObject* object : objects) {
      const SDL_Rect bounds = regions_.Bounds(object->Id());
      // An unchanged object is drawn again too if it touches the area, as the fill has wiped it.
      // On a whole frame each one is drawn without the test, because ink reaching outside an
      // object's rect is known only after drawing.
      if (whole || SDL_HasIntersection(&bounds, &area)) {
        regions_.Grow(object->Id(), DrawObject(*object, mapping));
      }
    }
  }
  return changed;
}

bool SceneRenderer::DrawBeside(const SideContent& beside, GameObject* backdrop,
                               const ViewMapping& mapping, int usable_height, bool whole) {
  const SDL_Rect strip = SidePanel::Strip(mapping, usable_height);
  // On a whole frame DrawChanged has already cleared the bars and filled in the backdrop.
  // Otherwise the strip is repainted here, and only if its content changed.
  if (!whole) {
    if (!side_.Changed(beside, strip)) return false;
    SDL_RenderSetClipRect(renderer_, &strip);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderFillRect(renderer_, &strip);
    if (backdrop != nullptr) FillBeside(*backdrop, mapping);
  }
  side_.Draw(beside, strip, renderer_, text_, log_);
  return true;
}

void SceneRenderer::FillBeside(GameObject& backdrop, const ViewMapping& mapping) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Rect rect = WindowRect(backdrop, mapping);
  // The larger ratio makes the backdrop cover the window in both directions. A 450 by 900 backdrop
  // in a 1600 by 900 window gets a factor of about 3.56 and becomes 1600 by 3200; centred, it
  // starts at y -1150 and the surplus falls outside.
  const float cover =
      std::max(static_cast<float>(width) / rect.size.x, static_cast<float>(height) / rect.size.y);
  const Vec2 size{std::round(rect.size.x * cover), std::round(rect.size.y * cover)};
  if (size.x <= rect.size.x + 1 && size.y <= rect.size.y + 1) return;  // no room beside
  // Not null here: FindBackdrop returns only objects whose image is enabled and has a sprite.
  const auto* image = backdrop.GetComponent<Image>();
  SDL_Texture* view_picture = pictures_.Get(image->GetSprite(), rect.size.x, rect.size.y).texture;
  if (view_picture == nullptr) return;
  const SDL_FRect target{std::round((static_cast<float>(width) - size.x) / 2),
                         std::round((static_cast<float>(height) - size.y) / 2), size.x, size.y};
  SDL_Texture* texture = BesidePicture(image->GetSprite(), view_picture, static_cast<int>(size.x),
                                       static_cast<int>(size.y));
  if (texture == nullptr) {  // the renderer cannot draw into a texture: stretched each time
    texture = view_picture;
    SDL_SetTextureColorMod(texture, kBesideShade, kBesideShade, kBesideShade);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

SDL_Texture* SceneRenderer::BesidePicture(const Sprite& sprite, SDL_Texture* view_picture,
                                          int width, int height) {
  int view_width = 0;
  int view_height = 0;
  SDL_QueryTexture(view_picture, nullptr, nullptr, &view_width, &view_height);
  // Both sizes are part of the key, since the same sprite gives another result when the view's
  // picture or the area to cover changes.
  BesideKey key{sprite.sheet, sprite.index, view_width, view_height, width, height};
  if (const auto it = besides_.find(key); it != besides_.end()) return it->second;
  if (besides_.size() >= kMostBesides) ClearBesides();
  SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height);
  if (made == nullptr) return nullptr;
  besides_.emplace(std::move(key), made);
  // This runs in the middle of drawing a frame, so the target and the clip are put back
  // afterwards; otherwise the rest of the frame would land in the new texture.
  SDL_Texture* drawing_into = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{0, 0, 0, 0};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_SetRenderTarget(renderer_, made);
  SDL_SetTextureBlendMode(view_picture, SDL_BLENDMODE_NONE);
  // The shade is drawn into the new texture itself, so FillBeside can copy it later without a
  // colour of its own.
  SDL_SetTextureColorMod(view_picture, kBesideShade, kBesideShade, kBesideShade);
  SDL_SetTextureAlphaMod(view_picture, 255);
  SDL_RenderCopy(renderer_, view_picture, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, drawing_into);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return made;
}

// Works through the pictures of inactive objects until the time is used up. The clock is read
// after each band that leaves its picture unfinished, so even a budget of 0 makes some progress.
// Pictures already kept return true at once, and the next call thus comes back to the one left
// half painted.
void SceneRenderer::PaintAhead(Scene& scene, const ViewMapping& mapping, double seconds) {
  const std::uint64_t start = SDL_GetPerformanceCounter();
  const auto budget =
      static_cast<std::uint64_t>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
  for (GameObject* object : scene.DrawOrder()) {
    if (object->ActiveInHierarchy()) continue;
    for (Component* component : object->Components()) {
      const auto* image = dynamic_cast<const Image*>(component);
      if (image == nullptr || image->GetSprite().IsNone()) continue;
      const Rect rect = WindowRect(*object, mapping);
      if (rect.size.x < 1 || rect.size.y < 1) continue;
      // A picture 400 pixels wide is painted 40 rows at a time. One wider than the band gives 0,
      // which the cache raises to one row.
      const int rows = static_cast<int>(kAheadBandPixels / rect.size.x);
      while (!pictures_.PaintAhead(image->GetSprite(), rect.size.x, rect.size.y, rows)) {
        if (SDL_GetPerformanceCounter() - start >= budget) return;
      }
    }
  }
}

void SceneRenderer::ClearBesides() {
  // Textures that could not be made are not stored, so no entry is null.
  for (auto& [key, texture] : besides_) SDL_DestroyTexture(texture);
  besides_.clear();
}

// Returns the pixels covered by the object's text only. Its images stay within the rect already
// noted for it, but text can leave that rect, and DrawChanged must know about the ink to wipe it
// later.
SDL_Rect SceneRenderer::DrawObject(GameObject& object, const ViewMapping& mapping) {
  SDL_FRect covered{0, 0, 0, 0};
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
    // Cached textures are shared, and FillBeside leaves its own blend mode and shade on them, so
    // blending, colour and alpha are set before each copy. Blending is skipped only when both the
    // picture and the image's colour are fully opaque.
    SDL_SetTextureBlendMode(texture,
                            picture.opaque && c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Whole pixels, the size the picture was painted at: copied without scaling.
    const SDL_FRect whole{std::round(target.x), std::round(target.y), std::round(target.w),
                          std::round(target.h)};
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &whole);
  }
  // A second pass puts the labels over the images, whatever the order of the components.
  for (Component* component : object.Components()) {
    if (auto* label = dynamic_cast<Label*>(component)) {
      if (label->GetColor().a <= 0) continue;  // a label at alpha 0 is not drawn at all
      const SDL_FRect ink = text_.DrawLabel(*label, mapping);
      // The first ink is taken as it is: joined with the empty starting rect, it would stretch to
      // the window's corner at 0, 0.
      if (ink.w > 0 && ink.h > 0) covered = covered.w > 0 ? UnionF(covered, ink) : ink;
    }
  }
  return PixelBounds(covered);
}

}  // namespace pa
