/*
 * Holds a rigid body's settings and passes changes, forces and velocity to the physics world while
 * the body is in one. Velocity has two homes: the world while handle_.world is set, velocity_
 * otherwise.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  SettingsChanged();
}

void Rigidbody::SetMass(float mass) {
  // Written as !(mass > 0) so that NaN is rejected too, since every ordered comparison with NaN is
  // false; isfinite then rejects infinity.
  if (!(mass > 0) || !std::isfinite(mass)) {
    throw std::invalid_argument("rigid body of '" + gameObject().name() +
                                "': mass must be positive and finite, got " + std::to_string(mass));
  }
  if (mass_ == mass) return;
  mass_ = mass;
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  SettingsChanged();
}

bool Rigidbody::IsSleeping() const { return handle_.world && handle_.world->IsSleeping(*this); }

Vector3 Rigidbody::velocity() const { return handle_.world ? handle_.world->VelocityOf(*this) : velocity_; }

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (handle_.world) {
    handle_.world->SetVelocityOf(*this, velocity);
  } else {
    velocity_ = velocity;
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Out of the world a force is dropped, not saved for later, unlike a velocity.
  if (handle_.world) handle_.world->AddForceTo(*this, force, mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vector3 centre = transform().position();
  // Measured from the real explosion position, so the upwards modifier changes the direction but
  // not the strength.
  const float distance = Vector3::Distance(centre, position);
  if (radius > 0 && distance > radius) return;
  // With force 100, radius 10 and a body 5 along x, the falloff is 0.5 and the push (50, 0, 0). An
  // upwards modifier of 5 turns it to about (35, 35, 0), still 50 long. The radius test also
  // prevents a division by zero.
  const float falloff = radius > 0 ? 1 - distance / radius : 1;
  Vector3 direction = (centre - (position - Vector3::up() * upwardsModifier)).Normalized();
  // A body right at the explosion has no way out; it is thrown up.
  if (direction == Vector3::zero()) direction = Vector3::up();
  AddForce(direction * (force * falloff), mode);
}

void Rigidbody::SettingsChanged() {
  if (handle_.world) handle_.world->RigidbodyChanged(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(scene()).AddRigidbody(*this); }

void Rigidbody::OnDisable() {
  if (handle_.world) handle_.world->RemoveRigidbody(*this);
}

}  // namespace engine
