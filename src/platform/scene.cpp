/*
 * Keeps the scene's objects alive, steps their components and puts off freeing until the frame's
 * hooks are done. objects_ owns the objects, while roots_, by_id_ and components_ hold plain
 * pointers, so a removal has to clear those too. Destroy just sets flags; RunFrame later calls
 * NotifyDestroyed for the hooks and then FreeDestroyed for the memory, in that order. Instantiate
 * holds back OnCreated through building_ and pending_created_ until the outermost template is
 * complete.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/log.h"

namespace pa {
namespace {

void AppendSubtree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (GameObject* child : object->Children()) AppendSubtree(child, out);
}

}  // namespace

Scene::~Scene() {
  // Shutting down ends every component the way destruction does, so components that
  // registered themselves somewhere can let go.
  for (GameObject* root : std::vector<GameObject*>(roots_)) MarkDestroyed(root);
  NotifyDestroyed();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, next_id_++, std::move(name)));
  GameObject* object = owned.get();
  objects_.push_back(std::move(owned));
  by_id_[object->Id()] = object;
  roots_.push_back(object);
  if (parent != nullptr) object->SetParent(parent);
  return object;
}

void Scene::Destroy(GameObject* object) {
  if (object != nullptr) MarkDestroyed(object);
}

void Scene::Destroy(Component* component) {
  if (component == nullptr) return;
  component->destroyed_ = true;
  destruction_pending_ = true;
}

void Scene::MarkDestroyed(GameObject* object) {
  object->destroyed_ = true;
  destruction_pending_ = true;
  for (GameObject* child : object->children_) MarkDestroyed(child);
}

void Scene::Unlink(GameObject* object) {
  auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
  object->parent_ = nullptr;
}

bool Scene::Runs(const Component* c) {
  return c->created_ && !c->IsDestroyed() && c->object_->ActiveInHierarchy();
}

void Scene::RunFrame() {
  ++frame_count_;
  // Hooks may add components and so reallocate components_, hence the copy. Its pointers stay good
  // through both loops because FreeDestroyed runs after them.
  const std::vector<Component*> present = components_;
  for (Component* c : present) {
    if (Runs(c) && !c->started_) {
      c->started_ = true;
      c->OnFirstEnabled();
    }
  }
  for (Component* c : present) {
    // A component that became active after its turn in the first loop is not started yet, so both
    // its hooks wait for the next frame.
    if (Runs(c) && c->started_) c->OnFrame();
  }
  if (destruction_pending_) {
    NotifyDestroyed();
    FreeDestroyed();
  }
}

void Scene::ComponentAdded(Component* component) {
  components_.push_back(component);
  if (building_ > 0) {
    pending_created_.push_back(component);
    return;
  }
  component->created_ = true;
  component->OnCreated();
}

void Scene::RunPendingCreated() {
  // Taken out first, as a hook may instantiate another template and fill pending_created_ again.
  const std::vector<Component*> pending = std::move(pending_created_);
  pending_created_.clear();
  for (Component* c : pending) {
    if (c->IsDestroyed()) continue;
    c->created_ = true;
    c->OnCreated();
  }
}

void Scene::NotifyDestroyed() {
  // A destroy hook may destroy more; those get their hooks in the next round, and nothing
  // is freed before every hook has run.
  for (;;) {
    destruction_pending_ = false;
    std::vector<Component*> ending;
    for (Component* c : components_) {
      if (c->IsDestroyed() && !c->destroy_notified_) ending.push_back(c);
    }
    if (ending.empty()) return;
    for (Component* c : ending) {
      // Set before the call, so the hook runs once even if it destroys its own component again. A
      // component destroyed before its OnCreated gets no OnDestroyed.
      c->destroy_notified_ = true;
      if (c->created_) c->OnDestroyed();
    }
  }
}

void Scene::FreeDestroyed() {
  // The plain pointers go first: the test reads the components, which must still exist here.
  std::erase_if(components_, [](const Component* c) { return c->destroy_notified_; });
  for (auto& object : objects_) {
    if (object->destroyed_) {
      // Only the top of a destroyed subtree is unlinked; objects below it go together with their
      // parent.
      if (object->parent_ == nullptr || !object->parent_->destroyed_) Unlink(object.get());
      by_id_.erase(object->Id());
    } else {
      std::erase_if(object->components_, [](const auto& c) { return c->destroy_notified_; });
    }
  }
  std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->Name() == name && object->ActiveInHierarchy()) return object.get();
  }
  return nullptr;
}

// Ids start at 1, so the initial screen_id_ of 0 finds nothing. Destroyed objects stay in by_id_
// until they are freed, hence the flag check.
GameObject* Scene::FindById(std::uint64_t id) const {
  const auto it = by_id_.find(id);
  return it == by_id_.end() || it->second->destroyed_ ? nullptr : it->second;
}

GameObject* Scene::Instantiate(std::string_view path, GameObject* parent) {
  const TemplateRegistry::Entry* entry = resources_.templates.Find(path);
  if (entry == nullptr) {
    Log::Error("scene: no template registered under \"" + std::string(path) + "\"");
    return nullptr;
  }
  // A builder that instantiates another template raises this to 2; the inner call returns at 1 and
  // leaves the hooks to the outer one.
  ++building_;
  GameObject* root = entry->build(*this);
  --building_;
  if (root == nullptr) {
    Log::Error("scene: template \"" + std::string(path) + "\" built nothing");
  } else {
    if (parent != nullptr) root->SetParent(parent);
    if (entry->is_screen) screen_id_ = root->Id();
  }
  // Comes after the parent and screen id are set, so OnCreated hooks see both. It also runs after
  // a null root, for components the builder did add.
  if (building_ == 0) RunPendingCreated();
  return root;
}

std::vector<GameObject*> Scene::DrawOrder() const {
  std::vector<GameObject*> order;
  order.reserve(objects_.size());
  for (GameObject* root : roots_) AppendSubtree(root, order);
  std::erase_if(order, [](const GameObject* o) { return o->IsDestroyed(); });
  return order;
}

}  // namespace pa
