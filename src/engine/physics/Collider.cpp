/*
 * Connects a collider to its scene's physics world: enabling registers it, disabling removes it,
 * and setters report changes in between. A null handle_.world means it is in no world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
  if (center_ == center) return;
  center_ = center;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* body = GetComponent<Rigidbody>();
  // A disabled body counts as none, so the collider is then static.
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::ShapeChanged() {
  // Outside a world there is nothing to notify; the setter has already stored the value.
  if (handle_.world) handle_.world->ColliderChanged(*this);
}

void Collider::OnEnable() { PhysicsWorld::Of(scene()).AddCollider(*this); }

void Collider::OnDisable() {
  if (handle_.world) handle_.world->RemoveCollider(*this);
}

}  // namespace engine
