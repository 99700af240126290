#pragma once

// The physics of one scene, on Bullet (kept out of this header: the game never sees it).
//
// Bodies. Every object with colliders or a rigid body is one body: its colliders, static without
// a rigid body, kinematic or simulated with one. A body is placed in the Bullet world lazily, at
// the world's next step or query, so settings made right after AddComponent count. A body whose
// colliders are all triggers passes through everything; one that mixes both kinds answers
// contacts with all of its colliders.
//
// Groups. Kinematic bodies below a ColliderGroup (a wall of bricks) are not Bullet bodies of
// their own: each of their colliders is a child shape of one kinematic compound per group (one
// for its triggers, one for its solid colliders), and a contact's or a ray hit's child index
// leads back to the collider, so the game still sees one collider per brick. Adding a level's
// 6,475 bricks this way costs a fraction of adding as many bodies. A member that turns
// simulated, changes or is disabled leaves the compound at once; a simulated brick gets a body
// of its own. Colliders sharing a compound are never reported against each other.
//
// Motion. Before each step, static and kinematic bodies follow their transforms, but only those
// whose Transform::hasChanged() is set (the flag is then cleared); resting bodies cost nothing
// beyond that check, and only moved bodies get new bounds. After the step, simulated bodies that
// are awake write their world pose back to their transforms.
//
// Triggers. Bullet's dynamics world does not report kinematic or static pairs, so the world
// runs its own narrow phase over every broad-phase pair that involves a trigger and a moved or
// awake body, and keeps the set of touching collider pairs. A pair new to the set is reported
// once, after the step, to every enabled component of both objects, in the order the colliders
// entered the world (the earlier one's object first); it is reported again only after it has
// separated. Pairs of two static colliders are never reported. A collider disabled or destroyed
// is never reported after.

#include <cstdint>
#include <memory>

#include "engine/core/SceneSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class ColliderGroup;
class GameObject;
class Rigidbody;
class Scene;

namespace physics_detail {
class WorldImpl;
}

class PhysicsWorld final : public SteppedSystem {
 public:
  static constexpr Vector3 kGravity{0, -9.81f, 0};

  // The scene's world, added on first use.
  static PhysicsWorld& Of(Scene& scene);

  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  // Exactly one Bullet step of this length, then the trigger reports.
  void FixedStep(float stepSeconds) override;

  // The nearest collider the ray meets within maxDistance, triggers included.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity);
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity);

  // Places the bodies added or changed since the last step and follows moved transforms; steps
  // and queries do this themselves.
  void SyncTransforms();

 private:
  friend class Collider;
  friend class ColliderGroup;
  friend class Rigidbody;

  // The body of the object's physics components already in the world, -1 when there is none.
  std::int32_t BodyOnObject(const GameObject& object) const;
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ColliderChanged(Collider& collider);
  void AddRigidbody(Rigidbody& body);
  void RemoveRigidbody(Rigidbody& body);
  void RigidbodyChanged(Rigidbody& body);
  bool IsSleeping(const Rigidbody& body) const;
  Vector3 VelocityOf(const Rigidbody& body) const;
  void SetVelocityOf(Rigidbody& body, Vector3 velocity);
  void AddForceTo(Rigidbody& body, Vector3 force, ForceMode mode);
  void AddGroup(ColliderGroup& group);
  void RemoveGroup(ColliderGroup& group);

  std::unique_ptr<physics_detail::WorldImpl> impl_;
};

}  // namespace engine
