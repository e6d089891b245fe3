/*
 * Answers hierarchy questions by following parent links upward, and changes those links together
 * with the matching child or root list. SetParent does all its checks before touching anything, so
 * a refused move leaves the tree as it was.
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
  // Starting at parent itself also catches parent == this. A cycle would make the upward walks
  // here endless.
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
  // Runs while parent_ still names the old parent.
  scene_->Unlink(this);
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(this);
  if (parent != nullptr && parent->destroyed_) scene_->MarkDestroyed(this);
  return true;
}

Vec2 GameObject::WorldPosition() const {
  Vec2 position;
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    // A local (10, 5) under a root at (100, 200) gives (110, 205).
    position = position + o->local_position_;
  }
  return position;
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> live;
  for (const auto& c : components_) {
    if (!c->destroyed_) live.push_back(c.get());
  }
  return live;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set before the scene hears of the component.
  component->object_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  scene_->ComponentAdded(raw);
}

}  // namespace pa
