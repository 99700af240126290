/*
 * Gives a component its way to the surrounding scene: lookups, enabling and routines all pass
 * through the owning object, so they need owner_ to be set. The links to other parts form a chain
 * of byte offsets, built as each link is constructed and walked to remap a copy or list its
 * targets.
 */
#include "engine/core/Component.h"

#include <cstddef>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Time& Component::time() const { return owner_->scene().time(); }
Random& Component::random() const { return owner_->scene().random(); }
Services& Component::services() const { return owner_->scene().services(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene& owningScene = scene();
  // The new flag is already stored; during building or on an inactive object no hook runs from
  // here.
  if (owningScene.building_ || !owner_->activeInHierarchy()) return;
  if (enabled) {
    owningScene.Awaken(*this);
    owningScene.Enable(*this);
  } else {
    owningScene.Disable(*this);
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // The refused routine is destroyed unrun, since it starts suspended.
  if (!owner_->activeInHierarchy()) return {};
  Scene& owningScene = scene();
  return owningScene.routines().Start(*this, std::move(routine), owningScene.time());
}

void Component::StopCoroutine(RoutineHandle& handle) {
  scene().routines().Stop(handle, *this);
  // Cleared even if the scheduler kept the routine because another component owns it.
  handle = {};
}

void DeliverTriggerEnter(Component& receiver, Collider& other) { receiver.OnTriggerEnter(other); }

void Component::StopAllCoroutines() { scene().routines().StopAllOf(*this); }

// Each link goes in at the head: refs at offsets 64 and 88 give firstRef_ 88, then 64, then 0. A
// member of a derived class never sits at offset 0, so 0 can end the chain.
RefLink::RefLink(Component& owner) : next_(owner.firstRef_) {
  const std::ptrdiff_t offset = reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(&owner);
  owner.firstRef_ = static_cast<std::int32_t>(offset);
}

void Component::RemapRefs(const CloneMap& map) {
  for (std::int32_t at = firstRef_; at != 0;) {
    RefLink& link = *reinterpret_cast<RefLink*>(reinterpret_cast<char*>(this) + at);
    // A link never assigned has no kind and no target to remap.
    if (link.kind_) link.kind_->remap(link, map);
    at = link.next_;
  }
}

// Last declared link first; a link never assigned adds nothing, one assigned null adds a null.
std::vector<const GameObject*> Component::LinkedObjects() const {
  std::vector<const GameObject*> objects;
  for (std::int32_t at = firstRef_; at != 0;) {
    const RefLink& link = *reinterpret_cast<const RefLink*>(reinterpret_cast<const char*>(this) + at);
    if (link.kind_) link.kind_->objects(link, objects);
    at = link.next_;
  }
  return objects;
}

}  // namespace engine
