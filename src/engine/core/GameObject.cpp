/*
 * Passes activation changes and newly attached components on to the scene, which runs their hooks.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Owner and tick flag are set before the scene hears of the component, as it may run hooks at
  // once.
  component->owner_ = this;
  component->noTick_ = component->KnownNoTick();
  Component& attached = *component;
  components_.push_back(std::move(component));
  scene_->Attached(attached);
}

const GameObject* GameObject::ParentObject() const {
  const Transform* parent = transform_.parent();
  return parent ? &parent->gameObject() : nullptr;
}

}  // namespace engine
