#pragma once

#include <string_view>

namespace pa {

class GameObject;
class Scene;

// Behaviour attached to a scene object. The scene calls the hooks:
//   OnCreated       right when the component is added; for the objects of a template, once
//                   the whole template is built and wired, in the order they were added;
//   OnFirstEnabled  once, at the start of the first frame in which its object is active;
//   OnFrame         every frame while its object is active (after OnFirstEnabled);
//   OnDestroyed     at the end of the frame in which the component or its object was
//                   destroyed (only when OnCreated ran).
// Within a frame all components run in the order they were added.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The component's class name as the dump shows it ("MyGameLobby", "Label", ...).
  virtual std::string_view TypeName() const = 0;

  virtual void OnCreated() {}
  virtual void OnFirstEnabled() {}
  virtual void OnFrame() {}
  virtual void OnDestroyed() {}

  GameObject& Object() const { return *object_; }
  Scene& GetScene() const;
  // True from the moment Destroy was called on the component or its object.
  bool IsDestroyed() const;

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* object_ = nullptr;
  bool destroyed_ = false;
  bool created_ = false;
  bool started_ = false;
  bool destroy_notified_ = false;
};

}  // namespace pa
