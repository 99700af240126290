/*
 * Holds one node of the scene tree: its flags, its transform and the components it owns. Child
 * objects are owned through the transform, so the searches here walk transform_.children_
 * downwards and ParentObject upwards. The object only stores its activation and destruction state;
 * the scene, a friend, computes activeInHierarchy_ and runs the component hooks when it changes.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, an active flag, a transform and its components.
// Objects are made by their scene (Scene::CreateObject, Scene::Instantiate) and owned by
// their parent's transform.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True from the Destroy call on; the object is freed at the end of the frame.
  bool isDestroying() const { return destroyRequested_ || destroyHandled_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  // On a live active object Awake and OnEnable have run by the time this returns; while the scene
  // is being built they wait for FinishLoading.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // Matches by dynamic_cast, so a base class finds derived components too; the earliest attached
  // wins.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Searches this object, then its descendants depth first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object ends the search of its whole branch, since nothing below it can be
    // active.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : transform_.children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  // Starts at this object itself and takes inactive objects into account as well.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->ParentObject()) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  const GameObject* ParentObject() const;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : transform_.children_) child->CollectInChildren(found, includeInactive);
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  // True only when activeSelf_ holds here and on every ancestor. It starts false, so a detached
  // copy counts as inactive until the scene activates it.
  bool activeInHierarchy_ = false;
  // Set on the object passed to Destroy; destroyHandled_ is set when the destroy hooks run, and so
  // reaches its descendants too.
  bool destroyRequested_ = false;
  bool destroyHandled_ = false;
  Transform transform_{*this};
  // Declared after transform_, so an object's components are freed before its children.
  std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete GameObject; the component must already have an
// owner.
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
