#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/game_object.h"
#include "platform/portrait_stretch.h"
#include "platform/resources.h"

namespace pa {

// Owns the scene objects and runs the frame loop. Destruction is deferred: a destroyed
// object or component gets no further hooks and is invisible to lookups, hit-testing and
// the frame loop at once, its OnDestroyed runs at the end of the frame, and then it is freed.
class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Resources& GetResources() { return resources_; }
  AudioMixer& Audio() { return audio_; }

  // A new active object at the origin, as the last child of parent (null: at the top level).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Destroys the object with all its children, or one component, at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);

  // One frame: the OnFirstEnabled hooks due, the OnFrame hooks of the components that were
  // there when the frame began (objects made during the frame wait for the next), then the
  // deferred destruction.
  void RunFrame();
  std::int64_t FrameCount() const { return frame_count_; }

  // The first active object of that name, in the order the objects were made.
  GameObject* Find(std::string_view name) const;
  // The live object with that id, null once it is destroyed.
  GameObject* FindById(std::uint64_t id) const;

  // Builds the template registered under path (as the last child of parent, when given)
  // and returns its root. The components of the template get OnCreated once it is built.
  // A missing path logs an error and returns null. A screen template becomes the current
  // screen.
  GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
  // The root of the screen template instantiated last, while it is not destroyed.
  GameObject* CurrentScreen() const { return FindById(screen_id_); }

  // Live objects in drawing order: top-level objects in the order they were placed, each
  // followed by its children. Later objects are drawn above earlier ones.
  std::vector<GameObject*> DrawOrder() const;

  // How the screens fill the window's shape; the front end that draws sets it from the
  // window before each frame is drawn (a driver without a window keeps the design layout).
  const PortraitStretch& Stretch() const { return stretch_; }
  void SetStretch(const PortraitStretch& stretch) { stretch_ = stretch; }

 private:
  friend class GameObject;

  void ComponentAdded(Component* component);
  void MarkDestroyed(GameObject* object);
  void Unlink(GameObject* object);
  void RunPendingCreated();
  void NotifyDestroyed();
  void FreeDestroyed();
  static bool Runs(const Component* component);

  Resources resources_;
  AudioMixer audio_;
  PortraitStretch stretch_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // in the order they were made
  std::unordered_map<std::uint64_t, GameObject*> by_id_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // in the order they were added
  std::vector<Component*> pending_created_;
  std::uint64_t next_id_ = 1;
  std::uint64_t screen_id_ = 0;
  std::int64_t frame_count_ = 0;
  int building_ = 0;
  bool destruction_pending_ = false;
};

}  // namespace pa
