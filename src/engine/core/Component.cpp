/*
 * Gives components their shortcuts to the scene's services and turns changes of the enabled flag
 * and routine requests into calls on the scene. Everything goes through owner_, which is still
 * null in a constructor, so none of it may be used there.
 */
#include "engine/core/Component.h"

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
  // While the scene is building or the object is inactive, only the flag changes and no hook runs.
  if (owningScene.building_ || !owner_->activeInHierarchy()) return;
  if (enabled) {
    owningScene.Awaken(*this);
    owningScene.Enable(*this);
  } else {
    owningScene.Disable(*this);
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // Only the object's activity counts: a disabled component can still start routines.
  if (!owner_->activeInHierarchy()) return {};
  Scene& owningScene = scene();
  return owningScene.routines().Start(*this, std::move(routine), owningScene.time());
}

void Component::StopCoroutine(RoutineHandle& handle) {
  scene().routines().Stop(handle, *this);
  handle = {};
}

void DeliverTriggerEnter(Component& receiver, Collider& other) { receiver.OnTriggerEnter(other); }

void Component::StopAllCoroutines() { scene().routines().StopAllOf(*this); }

}  // namespace engine
