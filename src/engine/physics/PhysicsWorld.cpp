/*
 * Connects physics components to the Bullet-backed implementation, which knows them by slot index
 * rather than by handle. Adding a component stores its new index and this world in its handle, and
 * removing it resets both. The calls in between pass the stored index on unchecked, so they need a
 * component that is currently added.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGroup.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Of(Scene& scene) { return scene.System<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<physics_detail::WorldImpl>()) {}

// Defined here because the unique_ptr can only delete WorldImpl where that type is complete; the
// header just declares it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float stepSeconds) { impl_->Step(stepSeconds); }

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  return impl_->Raycast(ray.origin, ray.direction, maxDistance, hit);
}

// Hands the direction on at the length given, whereas Ray's constructor would have normalised it.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) {
  return impl_->Raycast(origin, direction, maxDistance, hit);
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

std::int32_t PhysicsWorld::BodyOnObject(const GameObject& object) const { return impl_->BodyOf(object); }

void PhysicsWorld::AddCollider(Collider& collider) {
  // The object's existing body, or -1, is looked up before this collider has an index of its own.
  collider.handle_.index = impl_->AddCollider(collider, BodyOnObject(collider.gameObject()));
  collider.handle_.world = this;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  impl_->RemoveCollider(collider.handle_.index);
  collider.handle_.world = nullptr;
  collider.handle_.index = -1;
}

void PhysicsWorld::ColliderChanged(Collider& collider) { impl_->ColliderChanged(collider.handle_.index); }

void PhysicsWorld::AddRigidbody(Rigidbody& body) {
  // The velocity kept while out of the world moves into the implementation here, and
  // RemoveRigidbody stores it back, so disabling and enabling again carries the motion over.
  body.handle_.index = impl_->AddRigidbody(body, BodyOnObject(body.gameObject()), body.velocity_);
  body.handle_.world = this;
  body.velocity_ = Vector3::zero();
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& body) {
  body.velocity_ = impl_->RemoveRigidbody(body.handle_.index);
  body.handle_.world = nullptr;
  body.handle_.index = -1;
}

void PhysicsWorld::RigidbodyChanged(Rigidbody& body) { impl_->RigidbodyChanged(body.handle_.index); }

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const { return impl_->IsSleeping(body.handle_.index); }

Vector3 PhysicsWorld::VelocityOf(const Rigidbody& body) const { return impl_->Velocity(body.handle_.index); }

void PhysicsWorld::SetVelocityOf(Rigidbody& body, Vector3 velocity) {
  impl_->SetVelocity(body.handle_.index, velocity);
}

void PhysicsWorld::AddForceTo(Rigidbody& body, Vector3 force, ForceMode mode) {
  impl_->AddForce(body.handle_.index, force, mode);
}

void PhysicsWorld::AddGroup(ColliderGroup& group) {
  group.handle_.index = impl_->AddGroup(group);
  group.handle_.world = this;
}

void PhysicsWorld::RemoveGroup(ColliderGroup& group) {
  // Needs the index, so the handle is reset only afterwards.
  impl_->RemoveGroup(group.handle_.index);
  group.handle_.world = nullptr;
  group.handle_.index = -1;
}

}  // namespace engine
