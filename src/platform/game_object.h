#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace pa {

struct PortraitStretch;

// A scene object: a name, an active flag, a place in the hierarchy, a local position (its
// centre, relative to its parent's position), a size for hit-testing and its components.
// Objects are made and destroyed through their Scene.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  // Unique in its scene for the whole run; never reused.
  std::uint64_t Id() const { return id_; }
  Scene& GetScene() const { return *scene_; }

  bool ActiveSelf() const { return active_; }
  // True when this object and all its parents are active and none is destroyed.
  bool ActiveInHierarchy() const;
  void SetActive(bool active) { active_ = active; }
  // True from the moment Destroy was called on it or on one of its parents.
  bool IsDestroyed() const { return destroyed_; }

  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  // Moves the object under parent (null: to the top level) as its last child, keeping the
  // local position. Refused, with an error log, when parent is the object itself or one of
  // its children. Under a destroyed parent the object is destroyed too.
  bool SetParent(GameObject* parent);

  Vec2 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vec2 position) { local_position_ = position; }
  // The place and size the object has on screen: its parent chain's positions added, and in
  // a window taller than the design frame, moved and grown as the scene's portrait stretch
  // says (the design layout itself otherwise).
  Vec2 WorldPosition() const;
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  Rect WorldRect() const;
  // In a stretched view this object and everything below it grow by scale across and up
  // (the design layout keeps them as they are); their texts grow as their height does.
  void SetPortraitGrowth(Vec2 scale) { portrait_growth_ = scale; }
  void SetPortraitGrowth(float scale) { portrait_growth_ = {scale, scale}; }
  // A stretched view moves the children of a screen's root apart; a panel over the whole
  // screen (a game opened over another), standing at the screen's centre, can have its own
  // children moved apart too.
  void SetPortraitSpread(bool spread) { portrait_spread_ = spread; }
  bool SpreadsChildren() const { return parent_ == nullptr || portrait_spread_; }
  // A part that belongs with another (a display inside a ring) moves as if it stood at y
  // (from its parent's position) rather than where it stands.
  void SetPortraitAnchor(float y) { portrait_anchor_ = y; }
  // How much the object has grown across and up in the view as it is now.
  Vec2 WorldScale() const;

  // A modal overlay (the message dialog) takes every pointer event aimed below it, so only
  // what is drawn above it (its own buttons) can be pressed while it is active.
  bool IsModal() const { return modal_; }
  void SetModal(bool modal) { modal_ = modal; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    Attach(std::move(owned));
    return component;
  }

  // The first component of type T (or derived from it) that is not destroyed.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* hit = dynamic_cast<T*>(c.get()); hit && !c->destroyed_) return hit;
    }
    return nullptr;
  }

  // The first component of type T on this object or below it, parents before children,
  // inactive children included, destroyed ones not.
  template <class T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (const GameObject* child : children_) {
      if (child->destroyed_) continue;
      if (T* found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  // Every live component, in the order they were added.
  std::vector<Component*> Components() const;

 private:
  friend class Scene;
  GameObject(Scene& scene, std::uint64_t id, std::string name)
      : scene_(&scene), id_(id), name_(std::move(name)) {}

  void Attach(std::unique_ptr<Component> component);

  Scene* scene_;
  std::uint64_t id_;
  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  bool modal_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  // How far this object, a part of its screen, moves up on a taller view.
  float PartShift(const PortraitStretch& stretch) const;

  Vec2 local_position_;
  Vec2 size_;
  Vec2 portrait_growth_{1, 1};
  bool portrait_spread_ = false;
  std::optional<float> portrait_anchor_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace pa
