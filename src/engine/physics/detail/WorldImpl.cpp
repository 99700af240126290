/*
 * Keeps the records of colliders, rigid bodies and groups, and turns them into Bullet bodies. A
 * change to a record takes its body out of the world at once through MarkDirty and queues it;
 * Place later builds it anew, either as a Part of its own or as children of the compound of the
 * nearest group above it. Group compounds are brought up to date by SettleGroups, which has to run
 * after members have joined or left. Records refer to each other by index, because the vectors
 * that hold them may grow and move. Bullet holds raw pointers to bodies and shapes, so a Part
 * leaves the world before it is destroyed.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGroup.h"
#include "engine/physics/detail/GroupCompound.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

namespace {

// Bullet's defaults sleep a body still crawling at 0.8 m/s; these keep slow slides going.
constexpr btScalar kSleepLinear = 0.1f;
constexpr btScalar kSleepAngular = 0.1f;
constexpr btScalar kAngularDamping = 0.05f;
// A body that has stayed under those speeds this long sleeps. Bullet's 2 s kept a level's burst
// bricks awake on the road long after they had stopped, at the cost of every step meanwhile.
constexpr btScalar kSecondsBeforeSleep = 0.25f;
// Half of Bullet's 10 passes of the contact solver: the game's simulated bodies are burst bricks
// flying apart and tumbling onto the road, which look the same with 5, and the solver is a third
// of a level's physics.
constexpr int kSolverIterations = 5;
// Bullet keeps pools of 4096 contact manifolds and collision algorithms, 4.4 MB written through
// at the world's start. A level's bursts touch at most about 1,800 pairs at once; beyond the pool
// Bullet takes memory from the heap, so a bigger burst still plays the same.
constexpr int kPooledPairs = 2048;

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return info;
}

// Gives the index of a free slot, the last one freed first, or of a new one at the end. A reused
// slot comes back as it was left, so whoever frees it must reset it. Growing the vector
// invalidates references into it, so take references only afterwards.
template <class Slot>
std::uint32_t TakeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& free) {
  if (free.empty()) {
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
  }
  const std::uint32_t index = free.back();
  free.pop_back();
  return index;
}

}  // namespace

// The dispatcher and the world keep pointers to the parts handed to them, so those must be built
// earlier and outlive them.
WorldImpl::WorldImpl()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<PairDispatcher>(*configuration_, tracker_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<RestingAwareWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  // New and moved bodies find their pairs in one pass per step instead of one search each.
  broadphase_->m_deferedcollide = true;
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  // Bullet's pair cache calls the ghost-pair hook for each pair it adds or drops; here it serves
  // to tell the tracker about the dropped ones.
  broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(&removal_);
  world_->setGravity(ToBullet(PhysicsWorld::kGravity));
  // Bullet keeps this one setting for all its worlds; every world of the game wants the same.
  gDeactivationTime = kSecondsBeforeSleep;
  // Only bodies that moved get new bounds; resting walls are never recomputed.
  world_->setForceUpdateAllAabbs(false);
  world_->getSolverInfo().m_numIterations = kSolverIterations;
  // Bullet's broad phase keeps a moving body's box 5 cm fatter than the body, to move it in its
  // tree less often; burst bricks move every step regardless, and the fat boxes only make pairs of
  // bricks that do not touch, each with a narrow-phase test per step. A global, like the above.
  gDbvtMargin = 0;
}

// Takes the bodies out while the world and the Parts both still exist; otherwise one would be
// destroyed holding pointers to the other.
WorldImpl::~WorldImpl() {
  for (BodyRecord& body : bodies_) {
    if (body.part) RemoveFromWorld(*body.part);
  }
  for (GroupRecord& group : groups_) {
    if (group.triggers) RemoveFromWorld(*group.triggers);
    if (group.solids) RemoveFromWorld(*group.solids);
  }
}

// --- Records -------------------------------------------------------------------------------

std::int32_t WorldImpl::AddCollider(Collider& collider, std::int32_t known) {
  const std::uint32_t body = BodyFor(collider.gameObject(), known);
  const std::uint32_t index = TakeSlot(colliders_, freeColliders_);
  ColliderRecord& record = colliders_[index];
  record.component = &collider;
  record.sequence = nextSequence_++;
  record.body = body;
  // Before the list grows, so that the old placement is undone with the colliders it was made of.
  MarkDirty(body);
  bodies_[body].colliders.push_back(index);
  return static_cast<std::int32_t>(index);
}

void WorldImpl::RemoveCollider(std::int32_t index) {
  ColliderRecord& record = colliders_[static_cast<std::size_t>(index)];
  const std::uint32_t body = record.body;
  // Must come before the erase: Unplace finds the children to take out of a group's compound
  // through the body's collider list. It also has to precede the release of the shape, which
  // Bullet uses until then.
  MarkDirty(body);
  std::erase(bodies_[body].colliders, static_cast<std::uint32_t>(index));
  record.component = nullptr;
  record.shape.reset();
  // Keys made for the old collider stop resolving, even once the slot has a new owner.
  ++record.generation;
  freeColliders_.push_back(static_cast<std::uint32_t>(index));
  if (bodies_[body].colliders.empty() && !bodies_[body].rigidbody) FreeBody(body);
}

void WorldImpl::ColliderChanged(std::int32_t index) {
  MarkDirty(colliders_[static_cast<std::size_t>(index)].body);
}

// The velocity waits in the record until Place builds a simulated body, which starts with it. A
// second rigid body on the object throws before the first one's record is touched.
std::int32_t WorldImpl::AddRigidbody(Rigidbody& rigidbody, std::int32_t known, Vector3 velocity) {
  const std::uint32_t index = BodyFor(rigidbody.gameObject(), known);
  BodyRecord& body = bodies_[index];
  if (body.rigidbody) {
    throw std::logic_error("object '" + rigidbody.gameObject().name() + "' has two enabled rigid bodies");
  }
  MarkDirty(index);
  body.rigidbody = &rigidbody;
  body.velocity = velocity;
  return static_cast<std::int32_t>(index);
}

// Returns the velocity the body had at the end. MarkDirty runs first because Unplace copies the
// simulated velocity from Bullet into the record, where it is then read.
Vector3 WorldImpl::RemoveRigidbody(std::int32_t index) {
  const auto slot = static_cast<std::uint32_t>(index);
  MarkDirty(slot);
  BodyRecord& body = bodies_[slot];
  const Vector3 velocity = body.velocity;
  body.rigidbody = nullptr;
  body.velocity = body.angularVelocity = body.pendingForce = body.pendingImpulse = Vector3::zero();
  if (body.colliders.empty()) FreeBody(slot);
  return velocity;
}

void WorldImpl::RigidbodyChanged(std::int32_t index) { MarkDirty(static_cast<std::uint32_t>(index)); }

// False for static and kinematic bodies, and for a body that is waiting to be placed.
bool WorldImpl::IsSleeping(std::int32_t index) const {
  const BodyRecord& body = bodies_[static_cast<std::size_t>(index)];
  return body.part && body.part->motion == Motion::Dynamic && !body.part->body->isActive();
}

// Bullet holds the current velocity of a simulated body; for the others, and between Unplace and
// Place, the record does.
Vector3 WorldImpl::Velocity(std::int32_t index) const {
  const BodyRecord& body = bodies_[static_cast<std::size_t>(index)];
  if (body.part && body.part->motion == Motion::Dynamic)
    return FromBullet(body.part->body->getLinearVelocity());
  return body.velocity;
}

void WorldImpl::SetVelocity(std::int32_t index, Vector3 velocity) {
  BodyRecord& body = bodies_[static_cast<std::size_t>(index)];
  if (body.part && body.part->motion == Motion::Dynamic) {
    body.part->body->setLinearVelocity(ToBullet(velocity));
    // A sleeping body is not integrated, so without waking it the new velocity would have no
    // effect.
    body.part->body->activate(true);
  } else {
    body.velocity = velocity;
  }
}

// Only gathers the push in the record. The four modes come down to two sums by multiplying the
// mass in: an acceleration of 3 on a mass of 2 adds a force of 6, and a velocity change of 3 adds
// an impulse of 6. The body must have a rigid body.
void WorldImpl::AddForce(std::int32_t index, Vector3 force, ForceMode mode) {
  const auto slot = static_cast<std::uint32_t>(index);
  BodyRecord& body = bodies_[slot];
  const float mass = body.rigidbody->mass();
  switch (mode) {
    case ForceMode::Force:
      body.pendingForce += force;
      break;
    case ForceMode::Acceleration:
      body.pendingForce += force * mass;
      break;
    case ForceMode::Impulse:
      body.pendingImpulse += force;
      break;
    case ForceMode::VelocityChange:
      body.pendingImpulse += force * mass;
      break;
  }
  // However many pushes a body gets, it stands in forced_ once.
  if (body.forcePending) return;
  body.forcePending = true;
  forced_.push_back(slot);
}

std::int32_t WorldImpl::AddGroup(ColliderGroup& group) {
  GameObject& object = group.gameObject();
  // groupOf_ is kept sorted by object address, so the lookup can be a binary search and the same
  // position serves for the insertion below.
  const auto place =
      std::lower_bound(groupOf_.begin(), groupOf_.end(), &object,
                       [](const auto& entry, const GameObject* key) { return entry.first < key; });
  if (place != groupOf_.end() && place->first == &object) {
    throw std::logic_error("object '" + object.name() + "' has two enabled collider groups");
  }
  std::int32_t index;
  if (freeGroups_.empty()) {
    index = static_cast<std::int32_t>(groups_.size());
    groups_.emplace_back();
  } else {
    index = freeGroups_.back();
    freeGroups_.pop_back();
  }
  GroupRecord& record = groups_[static_cast<std::size_t>(index)];
  record.component = &group;
  record.object = &object;
  // Members are stored relative to this pose, see JoinGroup.
  record.pose = ToBullet(object.transform().position(), object.transform().rotation());
  groupOf_.insert(place, {&object, index});
  return index;
}

void WorldImpl::RemoveGroup(std::int32_t index) {
  GroupRecord& group = groups_[static_cast<std::size_t>(index)];
  // The whole compound goes; its members are placed anew at the next sync (or leave the world
  // before it, as when the wall itself is switched off).
  for (const std::uint32_t member : group.members) {
    // The members are cut loose directly instead of through LeaveGroup, which would take the
    // doomed compound apart child by child.
    BodyRecord& body = bodies_[member];
    for (const std::uint32_t collider : body.colliders) {
      colliders_[collider].part = nullptr;
      colliders_[collider].child = -1;
    }
    body.group = body.groupSlot = -1;
    // Queued by hand: with part and group links gone, Unplace has nothing left to undo.
    if (!body.dirty) {
      body.dirty = true;
      dirtyBodies_.push_back(member);
    }
  }
  // Both bodies must be out of the world before the record is overwritten below, which destroys
  // them.
  if (group.triggers) RemoveFromWorld(*group.triggers);
  if (group.solids) RemoveFromWorld(*group.solids);
  std::erase(groupOf_, std::pair<const GameObject*, std::int32_t>{group.object, index});
  group = GroupRecord{};
  freeGroups_.push_back(index);
}

std::int32_t WorldImpl::BodyOfCollider(std::int32_t index) const {
  return static_cast<std::int32_t>(colliders_[static_cast<std::size_t>(index)].body);
}

std::int32_t WorldImpl::BodyOf(const GameObject& object) const {
  // A body watches its object's transform for as long as it exists: no search of the components.
  const Transform& transform = object.transform();
  return transform.watcher() == &movedTransforms_ ? static_cast<std::int32_t>(transform.watchKey()) : -1;
}

// Returns the known body, or makes one for the object. transforms_ runs parallel to bodies_, and
// the index doubles as the transform's watch key, from which BodyOf reads it back.
std::uint32_t WorldImpl::BodyFor(GameObject& object, std::int32_t known) {
  if (known >= 0) return static_cast<std::uint32_t>(known);
  const std::uint32_t index = TakeSlot(bodies_, freeBodies_);
  if (transforms_.size() < bodies_.size()) transforms_.resize(bodies_.size(), nullptr);
  bodies_[index].object = &object;
  transforms_[index] = &object.transform();
  object.transform().WatchChanges(&movedTransforms_, index);
  return index;
}

// The callers run MarkDirty first, so the body is already out of the world and out of its group
// when the record is cleared.
void WorldImpl::FreeBody(std::uint32_t index) {
  if (bodies_[index].object) bodies_[index].object->transform().WatchChanges(nullptr, 0);
  bodies_[index] = BodyRecord{};
  transforms_[index] = nullptr;
  freeBodies_.push_back(index);
}

// The record's index fills the upper 32 bits and its generation the lower: record 3 in generation
// 2 gives 0x300000002. The cast comes before the shift, which a 32-bit value could not hold.
ColliderKey WorldImpl::KeyOf(std::uint32_t record) const {
  return static_cast<ColliderKey>(record) << 32 | colliders_[record].generation;
}

// Gives null when the slot is free, when it has been reused since the key was made, or when the
// object is being destroyed. A key of generation 2 fails once RemoveCollider has raised the record
// to 3.
Collider* WorldImpl::Resolve(ColliderKey key) const {
  const auto index = static_cast<std::size_t>(key >> 32);
  const ColliderRecord& record = colliders_[index];
  if (!record.component || record.generation != static_cast<std::uint32_t>(key)) return nullptr;
  return record.component->gameObject().isDestroying() ? nullptr : record.component;
}

// --- Placement -----------------------------------------------------------------------------

void WorldImpl::MarkDirty(std::uint32_t index) {
  // Runs even for a body already queued: one that is out of the world has neither part nor group,
  // so nothing happens twice.
  Unplace(index);
  BodyRecord& body = bodies_[index];
  if (body.dirty) return;
  body.dirty = true;
  dirtyBodies_.push_back(index);
}

// Builds the body from the present state of its object and components. The body must be unplaced,
// or its old part or group membership would be overwritten without being undone.
void WorldImpl::Place(std::uint32_t index) {
  BodyRecord& body = bodies_[index];
  Transform& transform = body.object->transform();
  body.builtScale = transform.lossyScale();
  const btTransform pose = ToBullet(transform.position(), transform.rotation());
  // Shapes come first, since both ways of placing read them from the records. The record's shared
  // pointer keeps the shape alive for Bullet.
  for (const std::uint32_t collider : body.colliders) {
    ColliderRecord& record = colliders_[collider];
    record.shape = shapes_.Get(record.component->shape(), body.builtScale);
  }
  // Only kinematic bodies with colliders go into a group: a simulated one moves on its own, and
  // one without a rigid body is static.
  const bool restsInGroup = body.rigidbody && body.rigidbody->isKinematic() && !body.colliders.empty();
  const std::int32_t group = restsInGroup ? GroupAbove(*body.object) : -1;
  if (group >= 0) {
    JoinGroup(index, group, pose);
  } else {
    PlaceAlone(index, pose);
  }
  // The placement has used the current pose, so earlier moves of the transform are settled.
  transform.SetHasChanged(false);
}

// Undoes Place, whichever way it went, and leaves the colliders without part or child. It does not
// queue the body; MarkDirty does.
void WorldImpl::Unplace(std::uint32_t index) {
  BodyRecord& body = bodies_[index];
  if (body.part) {
    // The velocities are saved so that the rebuilt body goes on moving as before.
    if (body.part->motion == Motion::Dynamic) {
      body.velocity = FromBullet(body.part->body->getLinearVelocity());
      body.angularVelocity = FromBullet(body.part->body->getAngularVelocity());
      const auto slot = static_cast<std::size_t>(body.simulatedSlot);
      // The last entry fills the gap: taking body 4 out of [4, 7, 9] leaves [9, 7], and body 9 now
      // has slot 0. The removed body may itself be the last entry, so its own slot is set to -1
      // only at the end.
      simulated_[slot] = simulated_.back();
      bodies_[simulated_[slot]].simulatedSlot = body.simulatedSlot;
      simulated_.pop_back();
      body.simulatedSlot = -1;
    }
    RemoveFromWorld(*body.part);
    body.part.reset();
  } else if (body.group >= 0) {
    LeaveGroup(index);
  }
  for (const std::uint32_t collider : body.colliders) {
    colliders_[collider].part = nullptr;
    colliders_[collider].child = -1;
  }
}

void WorldImpl::PlaceAlone(std::uint32_t index, const btTransform& pose) {
  BodyRecord& body = bodies_[index];
  const Rigidbody* rigidbody = body.rigidbody;
  const Motion motion =
      !rigidbody ? Motion::Static : (rigidbody->isKinematic() ? Motion::Kinematic : Motion::Dynamic);
  std::unique_ptr<Part> part = NewPart(motion);
  // MakeBody reads anySolid to decide whether the body pushes others, so both flags must be set
  // before it runs.
  for (const std::uint32_t collider : body.colliders) {
    (colliders_[collider].component->isTrigger() ? part->anyTrigger : part->anySolid) = true;
  }
  btCollisionShape* shape = nullptr;
  // A lone collider without an offset needs no compound around it. Its record keeps child -1,
  // which is also how contacts name it.
  const bool single =
      body.colliders.size() == 1 && colliders_[body.colliders[0]].component->center() == Vector3::zero();
  if (single) {
    const std::uint32_t collider = body.colliders[0];
    shape = colliders_[collider].shape.get();
    part->children.push_back({collider, KeyOf(collider), colliders_[collider].component->isTrigger()});
    colliders_[collider].part = part.get();
  } else {
    part->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.colliders.size()));
    for (const std::uint32_t collider : body.colliders) {
      AddChild(*part, collider, ColliderOffset(colliders_[collider], body.builtScale));
    }
    shape = part->compound.get();
  }
  // Mass 0 is Bullet's mark for a body that forces cannot move, here the static and kinematic
  // ones.
  MakeBody(*part, *shape, motion == Motion::Dynamic ? rigidbody->mass() : 0, pose);
  if (motion == Motion::Dynamic) {
    btRigidBody& simulated = *part->body;
    simulated.setDamping(0, kAngularDamping);
    simulated.setSleepingThresholds(kSleepLinear, kSleepAngular);
    simulated.setLinearVelocity(ToBullet(body.velocity));
    simulated.setAngularVelocity(ToBullet(body.angularVelocity));
    // Has to be set before AddToWorld, because Bullet gives a body the world's gravity as it is
    // added, unless this flag is there.
    if (!rigidbody->useGravity()) simulated.setFlags(simulated.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.simulatedSlot = static_cast<std::int32_t>(simulated_.size());
    simulated_.push_back(index);
  }
  body.part = std::move(part);
  AddToWorld(*body.part);
}

// Adds the body's colliders to the group's compounds, triggers and solid ones apart. The world
// learns of it only in SettleGroups, so a thousand bricks joining cost one update of the bounds.
void WorldImpl::JoinGroup(std::uint32_t index, std::int32_t groupIndex, const btTransform& pose) {
  BodyRecord& body = bodies_[index];
  GroupRecord& group = groups_[static_cast<std::size_t>(groupIndex)];
  // The member's pose as seen from the group: with no rotation, a group at x = 10 and a member at
  // x = 12 give an offset of 2.
  const btTransform inGroup = group.pose.inverseTimes(pose);
  for (const std::uint32_t collider : body.colliders) {
    const ColliderRecord& record = colliders_[collider];
    AddChild(GroupPart(group, record.component->isTrigger()), collider,
             inGroup * ColliderOffset(record, body.builtScale));
  }
  body.group = groupIndex;
  body.groupSlot = static_cast<std::int32_t>(group.members.size());
  group.members.push_back(index);
  MarkGroupDirty(groupIndex);
}

void WorldImpl::LeaveGroup(std::uint32_t index) {
  BodyRecord& body = bodies_[index];
  GroupRecord& group = groups_[static_cast<std::size_t>(body.group)];
  for (const std::uint32_t collider : body.colliders) {
    // The child index is read afresh for each collider, since removing the one before may have
    // renumbered it.
    const ColliderRecord& record = colliders_[collider];
    if (record.part) RemoveChild(*record.part, record.child);
  }
  const auto slot = static_cast<std::size_t>(body.groupSlot);
  // Filled from the end as in Unplace, with the moved member told its new slot.
  group.members[slot] = group.members.back();
  bodies_[group.members[slot]].groupSlot = body.groupSlot;
  group.members.pop_back();
  // Before the next line, which forgets the group's index.
  MarkGroupDirty(body.group);
  body.group = body.groupSlot = -1;
}

// The nearest ancestor with a group wins. The search starts at the parent, so a body on the
// group's own object does not join it.
std::int32_t WorldImpl::GroupAbove(const GameObject& object) const {
  if (groupOf_.empty()) return -1;
  for (const Transform* above = object.transform().parent(); above; above = above->parent()) {
    const GameObject* key = &above->gameObject();
    const auto found =
        std::lower_bound(groupOf_.begin(), groupOf_.end(), key,
                         [](const auto& entry, const GameObject* wanted) { return entry.first < wanted; });
    if (found != groupOf_.end() && found->first == key) return found->second;
  }
  return -1;
}

// Gives the group's trigger or solid half, made when the first collider of that sort arrives. They
// are two bodies because Bullet switches contact response off for a whole body, not for single
// children. A new half is not in the world yet; SettleGroups puts it there once it has children
// and bounds.
Part& WorldImpl::GroupPart(GroupRecord& group, bool triggers) {
  std::unique_ptr<Part>& slot = triggers ? group.triggers : group.solids;
  if (!slot) {
    slot = NewPart(Motion::Kinematic);
    slot->frozen = true;
    (triggers ? slot->anyTrigger : slot->anySolid) = true;
    auto compound = std::make_unique<GroupCompound>();
    // The members are usually the group object's children (a wall's bricks).
    const int members = group.object->transform().childCount();
    compound->Reserve(members);
    slot->children.reserve(static_cast<std::size_t>(members));
    // A plain pointer to the object that compound owns, kept because PrepareForQueries needs the
    // derived type.
    slot->group = compound.get();
    slot->compound = std::move(compound);
    MakeBody(*slot, *slot->compound, 0, group.pose);
  }
  return *slot;
}

std::unique_ptr<Part> WorldImpl::NewPart(Motion motion) {
  auto part = std::make_unique<Part>();
  part->id = nextPartId_++;
  part->motion = motion;
  return part;
}

// Makes the Bullet body without adding it to the world. The part's motion, anySolid and frozen
// must already be set.
void WorldImpl::MakeBody(Part& part, btCollisionShape& shape, float mass, const btTransform& pose) {
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape.calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
  info.m_startWorldTransform = pose;
  part.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *part.body;
  // PartOf gets from a Bullet object back to its Part through this pointer, so a Part must stay at
  // its address; that is why they are held by unique_ptr.
  body.setUserPointer(&part);
  int flags = body.getCollisionFlags();
  if (!part.anySolid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.setCollisionFlags(flags);
  // Bullet's implicit gyroscopic term costs a matrix solve per body and step; for a tumbling
  // brick it is too small to see.
  body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  if (part.motion == Motion::Kinematic) SetKinematicFlags(part);
}

void WorldImpl::SetKinematicFlags(Part& part) {
  btRigidBody& body = *part.body;
  // A kinematic body flagged static sits out of Bullet's moving-body lists: right for a group
  // at rest, wrong for one that moves.
  const int flags = body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(part.frozen ? flags | btCollisionObject::CF_STATIC_OBJECT
                                     : flags & ~btCollisionObject::CF_STATIC_OBJECT);
}

// Bullet sorts a body into its moving-body list when it is added, so the flags change while the
// body is out of the world. A part that was outside stays outside.
void WorldImpl::Thaw(Part& part) {
  const bool inWorld = part.inWorld;
  RemoveFromWorld(part);
  part.frozen = false;
  SetKinematicFlags(part);
  if (inWorld) AddToWorld(part);
}

// Appends to the compound and to children together, which keeps child i of the one matching
// children[i] of the other.
void WorldImpl::AddChild(Part& part, std::uint32_t record, const btTransform& local) {
  ColliderRecord& collider = colliders_[record];
  part.compound->addChildShape(local, collider.shape.get());
  part.children.push_back({record, KeyOf(record), collider.component->isTrigger()});
  collider.part = &part;
  collider.child = static_cast<int>(part.children.size()) - 1;
  // The part may be at rest, and its pairs would otherwise not be tested again after the change.
  part.refreshThrough = tracker_.nextDispatch();
}

void WorldImpl::RemoveChild(Part& part, int child) {
  // Bullet moves the last child into the hole; the records follow it.
  part.compound->removeChildShapeByIndex(child);
  const auto slot = static_cast<std::size_t>(child);
  part.children[slot] = part.children.back();
  part.children.pop_back();
  // With children [a, b, c], removing 0 leaves [c, b] and c becomes child 0. When the last child
  // itself was removed, nothing has moved and there is no record to correct.
  if (slot < part.children.size()) colliders_[part.children[slot].record].child = child;
  part.refreshThrough = tracker_.nextDispatch();
}

// The centre is scaled here because the Bullet body carries only position and rotation.
btTransform WorldImpl::ColliderOffset(const ColliderRecord& record, Vector3 scale) const {
  return btTransform(btQuaternion::getIdentity(),
                     ToBullet(Vector3::Scale(record.component->center(), scale)));
}

void WorldImpl::AddToWorld(Part& part) {
  btRigidBody& body = *part.body;
  switch (part.motion) {
    case Motion::Static:
      world_->addRigidBody(&body, kStaticGroup, kStaticMask);
      break;
    case Motion::Kinematic:
      world_->addRigidBody(&body, kKinematicGroup, kMovingMask);
      // At rest until its transform moves: Bullet then neither integrates nor re-bounds it.
      body.forceActivationState(ISLAND_SLEEPING);
      break;
    case Motion::Dynamic:
      world_->addRigidBody(&body, kDynamicGroup, kMovingMask);
      body.forceActivationState(ACTIVE_TAG);
      break;
  }
  part.inWorld = true;
  // A part that enters at rest still gets its pairs tested in the next dispatch.
  part.refreshThrough = tracker_.nextDispatch();
}

// Does nothing for a part that is already out, so callers need not check.
void WorldImpl::RemoveFromWorld(Part& part) {
  if (!part.inWorld) return;
  world_->removeRigidBody(part.body.get());
  part.inWorld = false;
}

void WorldImpl::MarkGroupDirty(std::int32_t index) {
  GroupRecord& group = groups_[static_cast<std::size_t>(index)];
  if (group.dirty) return;
  group.dirty = true;
  dirtyGroups_.push_back(index);
}

// Brings the compounds of changed groups up to date in the world, once per group however many
// members came or went.
void WorldImpl::SettleGroups() {
  for (const std::int32_t index : dirtyGroups_) {
    GroupRecord& group = groups_[static_cast<std::size_t>(index)];
    // The list can hold a group that was removed since, or an index twice when its slot was
    // reused; the first has no component, the second is no longer dirty on its repeat.
    if (!group.component || !group.dirty) continue;
    group.dirty = false;
    for (Part* part : {group.triggers.get(), group.solids.get()}) {
      if (!part) continue;
      // An emptied half leaves the world, but its Part stays for members that may join later.
      if (part->children.empty()) {
        RemoveFromWorld(*part);
        continue;
      }
      // Removing children does not shrink the compound's bounds, so they are computed anew before
      // the world reads them.
      part->compound->recalculateLocalAabb();
      if (part->inWorld) {
        // Needed by hand: the world updates the bounds of active bodies only, and a resting group
        // is not one.
        world_->updateSingleAabb(part->body.get());
        part->refreshThrough = tracker_.nextDispatch();
      } else {
        AddToWorld(*part);
      }
    }
  }
  dirtyGroups_.clear();
}

}  // namespace engine::physics_detail
