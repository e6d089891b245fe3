/*
 * Keeps the scene hierarchy linked and works out where an object stands and how large it is on
 * screen. Geometry is computed on each call by walking parent_ up to the root, so no result is
 * cached and a moved parent shows at once. In an unstretched view a position is the plain sum of
 * local positions; in a stretched one WorldPosition recurses through the parents, scaling each
 * offset by the parent's WorldScale and adding PartShift for roots and for children of a spreading
 * parent.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene.h"

namespace pa {

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_ || o->destroyed_) return false;
  }
  return true;
}

bool GameObject::SetParent(GameObject* parent) {
  for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) {
      Log::Error("scene: cannot put \"" + name_ + "\" under itself or one of its children");
      return false;
    }
  }
  if (parent != nullptr && parent->scene_ != scene_) {
    Log::Error("scene: cannot put \"" + name_ + "\" under an object of another scene");
    return false;
  }
  // Both refusals come before this, so a failed call leaves the hierarchy as it was.
  scene_->Unlink(this);
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(this);
  if (parent != nullptr && parent->destroyed_) scene_->MarkDestroyed(this);
  return true;
}

namespace {

// Null gives (0, 0), so a top-level object's anchor counts from the design origin.
Vec2 DesignPosition(const GameObject* object) {
  Vec2 position;
  for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
    position = position + o->LocalPosition();
  }
  return position;
}

}  // namespace

Vec2 GameObject::WorldScale() const {
  Vec2 scale{1, 1};
  if (!scene_->Stretch().Stretched()) return scale;
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    scale = {scale.x * o->portrait_growth_.x, scale.y * o->portrait_growth_.y};
  }
  return scale;
}

float GameObject::PartShift(const PortraitStretch& stretch) const {
  const float y =
      portrait_anchor_ ? DesignPosition(parent_).y + *portrait_anchor_ : DesignPosition(this).y;
  // With centre_y 427 and factor 1.5, a part at 627 belongs at 727, a shift of 100.
  return stretch.Spread(y) - y;
}

Vec2 GameObject::WorldPosition() const {
  const PortraitStretch& stretch = scene_->Stretch();
  if (!stretch.Stretched()) return DesignPosition(this);
  if (parent_ == nullptr) return {local_position_.x, local_position_.y + PartShift(stretch)};
  // Below a grown object, places grow with it.
  const Vec2 scale = parent_->WorldScale();
  Vec2 position =
      parent_->WorldPosition() + Vec2{local_position_.x * scale.x, local_position_.y * scale.y};
  // Each part of a screen (its root's child) moves apart from the others as one piece.
  if (parent_->SpreadsChildren()) position.y += PartShift(stretch);
  return position;
}

Rect GameObject::WorldRect() const {
  const PortraitStretch& stretch = scene_->Stretch();
  const Vec2 scale = WorldScale();
  Vec2 size{size_.x * scale.x, size_.y * scale.y};
  // A picture over the whole design frame covers the whole of a taller view.
  const bool covers_view = size_.x >= stretch.design_view.x - 1 &&
                           size_.y >= stretch.design_view.y - 1 && stretch.design_view.y > 0;
  // Taken from size_ rather than the grown height, so growth does not multiply with the factor:
  // 854 at 1.5 gives 1281.
  if (stretch.Stretched() && covers_view) size.y = size_.y * stretch.factor;
  return {WorldPosition(), size};
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> live;
  for (const auto& c : components_) {
    if (!c->destroyed_) live.push_back(c.get());
  }
  return live;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // Taken before the move below, which leaves component null.
  Component* raw = component.get();
  components_.push_back(std::move(component));
  scene_->ComponentAdded(raw);
}

}  // namespace pa
