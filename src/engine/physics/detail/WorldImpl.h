#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/detail/PairDispatcher.h"
#include "engine/physics/detail/Part.h"
#include "engine/physics/detail/RestingAwareWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {
class Collider;
class ColliderGroup;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

struct ColliderRecord {
  Collider* component = nullptr;  // null while the slot is free
  std::uint32_t generation = 0;
  std::uint64_t sequence = 0;  // order of entry into the world
  std::uint32_t body = 0;
  Part* part = nullptr;                     // null until placed
  int child = -1;                           // its child in the part's compound, -1 when it is the whole shape
  std::shared_ptr<btCollisionShape> shape;  // shared with colliders of the same size
};

// What the world knows of one object with colliders or a rigid body.
struct BodyRecord {
  GameObject* object = nullptr;  // null while the slot is free
  Rigidbody* rigidbody = nullptr;
  std::vector<std::uint32_t> colliders;
  std::unique_ptr<Part> part;  // its own Bullet body, or
  std::int32_t group = -1;     // the group whose compound holds its colliders
  std::int32_t groupSlot = -1;
  std::int32_t simulatedSlot = -1;
  Vector3 builtScale = Vector3::one();
  // Kept while the body is not simulated, and carried over when it is rebuilt.
  Vector3 velocity{};
  Vector3 angularVelocity{};
  Vector3 pendingForce{};
  Vector3 pendingImpulse{};
  bool dirty = false;
  bool forcePending = false;
};

struct GroupRecord {
  ColliderGroup* component = nullptr;  // null while the slot is free
  GameObject* object = nullptr;
  btTransform pose = btTransform::getIdentity();
  std::unique_ptr<Part> triggers;
  std::unique_ptr<Part> solids;
  std::vector<std::uint32_t> members;
  bool dirty = false;  // children came or went: bounds to update, maybe into or out of the world
};

// The Bullet world of a scene and the records that tie it to the scene's components.
class WorldImpl {
 public:
  WorldImpl();
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;
  ~WorldImpl();

  // The body index comes from the object's other physics components, -1 when it has none yet.
  std::int32_t AddCollider(Collider& collider, std::int32_t body);
  void RemoveCollider(std::int32_t index);
  void ColliderChanged(std::int32_t index);
  std::int32_t BodyOfCollider(std::int32_t index) const;
  // The object's body, -1 when none of its components is in the world.
  std::int32_t BodyOf(const GameObject& object) const;

  std::int32_t AddRigidbody(Rigidbody& rigidbody, std::int32_t body, Vector3 velocity);
  // Returns the body's velocity at the moment it leaves.
  Vector3 RemoveRigidbody(std::int32_t index);
  void RigidbodyChanged(std::int32_t index);
  bool IsSleeping(std::int32_t index) const;
  Vector3 Velocity(std::int32_t index) const;
  void SetVelocity(std::int32_t index, Vector3 velocity);
  void AddForce(std::int32_t index, Vector3 force, ForceMode mode);

  std::int32_t AddGroup(ColliderGroup& group);
  void RemoveGroup(std::int32_t index);

  void Sync();
  void Step(float seconds);
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit);

 private:
  // Records.
  std::uint32_t BodyFor(GameObject& object, std::int32_t known);
  void FreeBody(std::uint32_t index);
  ColliderKey KeyOf(std::uint32_t record) const;
  Collider* Resolve(ColliderKey key) const;

  // Placement.
  void MarkDirty(std::uint32_t body);
  void Place(std::uint32_t body);
  void Unplace(std::uint32_t body);
  void PlaceAlone(std::uint32_t body, const btTransform& pose);
  void JoinGroup(std::uint32_t body, std::int32_t group, const btTransform& pose);
  void LeaveGroup(std::uint32_t body);
  std::int32_t GroupAbove(const GameObject& object) const;
  Part& GroupPart(GroupRecord& group, bool triggers);
  std::unique_ptr<Part> NewPart(Motion motion);
  void MakeBody(Part& part, btCollisionShape& shape, float mass, const btTransform& pose);
  void SetKinematicFlags(Part& part);
  void Thaw(Part& part);
  void AddChild(Part& part, std::uint32_t record, const btTransform& local);
  void RemoveChild(Part& part, int child);
  btTransform ColliderOffset(const ColliderRecord& record, Vector3 scale) const;
  void AddToWorld(Part& part);
  void RemoveFromWorld(Part& part);
  void MarkGroupDirty(std::int32_t group);
  void SettleGroups();

  // Motion.
  void FollowGroups();
  void RebuildDirty();
  void FollowBodies();
  void Follow(std::uint32_t body);
  void MoveInGroup(BodyRecord& body, const btTransform& pose);
  void MovePart(Part& part, const btTransform& pose);
  void ApplyForces();
  void WriteBack();
  void Deliver();

  // Declared in the order Bullet needs them: each is destroyed before what it uses.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  TriggerTracker tracker_;
  std::unique_ptr<PairDispatcher> dispatcher_;
  PartPairFilter filter_;
  PartPairRemoval removal_{tracker_};
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<RestingAwareWorld> world_;

  ShapeCache shapes_;
  std::vector<ColliderRecord> colliders_;
  std::vector<std::uint32_t> freeColliders_;
  std::vector<BodyRecord> bodies_;
  // bodies_[i]'s transform (null for a free slot), packed for the per-step scan of moved objects.
  std::vector<Transform*> transforms_;
  // The bodies' transforms that changed since the last sync, each logged by its body index.
  Transform::ChangeLog movedTransforms_;
  std::vector<std::uint32_t> freeBodies_;
  std::vector<GroupRecord> groups_;
  std::vector<std::int32_t> freeGroups_;
  // The enabled groups' objects, sorted: a level has a few dozen, and every brick looks up its wall.
  std::vector<std::pair<const GameObject*, std::int32_t>> groupOf_;

  std::vector<std::uint32_t> dirtyBodies_;
  std::vector<std::int32_t> dirtyGroups_;
  std::vector<std::uint32_t> forced_;
  std::vector<std::uint32_t> simulated_;
  std::vector<Transform*> movedGroupTransforms_;
  std::uint64_t nextSequence_ = 1;
  std::uint32_t nextPartId_ = 1;
};

}  // namespace engine::physics_detail
