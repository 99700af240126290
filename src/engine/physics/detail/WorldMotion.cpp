// The world's frame: following transforms, stepping, writing simulated poses back, reporting
// triggers, and ray queries.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics_detail {

namespace {

bool SamePose(const btTransform& a, const btTransform& b) {
  constexpr btScalar kTolerance = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return false;
  for (int row = 0; row < 3; ++row) {
    if ((a.getBasis()[row] - b.getBasis()[row]).length2() > kTolerance * kTolerance) return false;
  }
  return true;
}

// The nearest hit along the ray, and which child of a compound it was.
struct NearestHit final : btCollisionWorld::RayResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }

  int child = -1;
  btVector3 normal{0, 0, 0};
};

struct Report {
  std::uint64_t firstSequence;
  std::uint64_t secondSequence;
  ColliderKey first;
  ColliderKey second;
};

}  // namespace

void WorldImpl::Sync() {
  FollowGroups();
  RebuildDirty();
  FollowBodies();
  for (Transform* transform : movedGroupTransforms_) transform->SetHasChanged(false);
  movedGroupTransforms_.clear();
  SettleGroups();
  ApplyForces();
}

void WorldImpl::Step(float seconds) {
  Sync();
  tracker_.BeginDispatch();
  // No substeps: with maxSubSteps 0 Bullet takes exactly one step of this length.
  world_->stepSimulation(seconds, 0);
  tracker_.EndDispatch();
  WriteBack();
  Deliver();
}

void WorldImpl::FollowGroups() {
  for (GroupRecord& group : groups_) {
    if (!group.component) continue;
    Transform& transform = group.object->transform();
    if (!transform.hasChanged()) continue;
    // Cleared after the bodies' pass: the group's object may be a body too.
    movedGroupTransforms_.push_back(&transform);
    group.pose = ToBullet(transform.position(), transform.rotation());
    for (Part* part : {group.triggers.get(), group.solids.get()}) {
      if (part) MovePart(*part, group.pose);
    }
  }
}

void WorldImpl::RebuildDirty() {
  // Placing never marks bodies dirty, so the list does not grow under the walk.
  for (const std::uint32_t index : dirtyBodies_) {
    BodyRecord& body = bodies_[index];
    if (!body.object || !body.dirty) continue;
    body.dirty = false;
    Place(index);
  }
  dirtyBodies_.clear();
}

void WorldImpl::FollowBodies() {
  Transform::ChangeLog moved;
  moved.swap(movedTransforms_);
  for (const auto& [index, transform] : moved) {
    // A body freed since (its slot empty or taken by another) is skipped unread.
    if (index >= transforms_.size() || transforms_[index] != transform) continue;
    if (!transform->hasChanged()) continue;
    transform->SetHasChanged(false);
    Follow(index);
  }
}

void WorldImpl::Follow(std::uint32_t index) {
  BodyRecord& body = bodies_[index];
  const Transform& transform = body.object->transform();
  if (!ApproxEqual(transform.lossyScale(), body.builtScale, 1e-6f)) {
    Unplace(index);
    Place(index);
    return;
  }
  const btTransform pose = ToBullet(transform.position(), transform.rotation());
  if (body.part) {
    MovePart(*body.part, pose);
  } else if (body.group >= 0) {
    MoveInGroup(body, pose);
  }
}

void WorldImpl::MoveInGroup(BodyRecord& body, const btTransform& pose) {
  const btTransform inGroup = groups_[static_cast<std::size_t>(body.group)].pose.inverseTimes(pose);
  for (const std::uint32_t collider : body.colliders) {
    const ColliderRecord& record = colliders_[collider];
    const btTransform local = inGroup * ColliderOffset(record, body.builtScale);
    // A wall that moves as a whole leaves its bricks where they are in it.
    if (SamePose(record.part->compound->getChildTransform(record.child), local)) continue;
    record.part->compound->updateChildTransform(record.child, local, false);
    record.part->refreshThrough = tracker_.nextDispatch();
    MarkGroupDirty(body.group);
  }
}

void WorldImpl::MovePart(Part& part, const btTransform& pose) {
  if (part.frozen) Thaw(part);
  btRigidBody& body = *part.body;
  body.setWorldTransform(pose);
  // A kinematic body keeps its last pose there: Bullet derives its velocity from the move.
  if (part.motion != Motion::Kinematic) body.setInterpolationWorldTransform(pose);
  if (part.motion != Motion::Static) body.activate(true);
  if (part.inWorld) world_->updateSingleAabb(&body);
  part.refreshThrough = tracker_.nextDispatch();
}

void WorldImpl::ApplyForces() {
  for (const std::uint32_t index : forced_) {
    BodyRecord& body = bodies_[index];
    if (!body.forcePending) continue;
    body.forcePending = false;
    if (body.part && body.part->motion == Motion::Dynamic) {
      btRigidBody& simulated = *body.part->body;
      // Bullet clears forces after each step, so a force acts over exactly the next one.
      simulated.applyCentralForce(ToBullet(body.pendingForce));
      simulated.applyCentralImpulse(ToBullet(body.pendingImpulse));
      simulated.activate(true);
    }
    body.pendingForce = body.pendingImpulse = Vector3::zero();
  }
  forced_.clear();
}

void WorldImpl::WriteBack() {
  for (const std::uint32_t index : simulated_) {
    const btRigidBody& simulated = *bodies_[index].part->body;
    if (!simulated.isActive()) continue;
    const btTransform& pose = simulated.getWorldTransform();
    Transform& transform = bodies_[index].object->transform();
    transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    transform.SetHasChanged(false);
  }
}

void WorldImpl::Deliver() {
  const std::vector<ColliderPair> entered = tracker_.TakeEntered();
  if (entered.empty()) return;
  std::vector<Report> reports;
  reports.reserve(entered.size());
  for (const ColliderPair& pair : entered) {
    if (!Resolve(pair.first) || !Resolve(pair.second)) continue;
    const std::uint64_t first = colliders_[pair.first >> 32].sequence;
    const std::uint64_t second = colliders_[pair.second >> 32].sequence;
    reports.push_back(first < second ? Report{first, second, pair.first, pair.second}
                                     : Report{second, first, pair.second, pair.first});
  }
  std::sort(reports.begin(), reports.end(), [](const Report& a, const Report& b) {
    return a.firstSequence != b.firstSequence ? a.firstSequence < b.firstSequence
                                              : a.secondSequence < b.secondSequence;
  });
  // A hook may switch off, destroy or add colliders: each call checks that both are still there.
  const auto tell = [this](ColliderKey receiverKey, ColliderKey otherKey) {
    Collider* receiver = Resolve(receiverKey);
    if (!receiver) return;
    GameObject& object = receiver->gameObject();
    for (std::size_t i = 0; i < object.components().size(); ++i) {
      Collider* other = Resolve(otherKey);
      if (!other || !Resolve(receiverKey)) return;
      Component& component = *object.components()[i];
      if (component.isActiveAndEnabled()) DeliverTriggerEnter(component, *other);
    }
  };
  for (const Report& report : reports) {
    tell(report.first, report.second);
    tell(report.second, report.first);
  }
}

bool WorldImpl::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) {
  Sync();
  const Vector3 along = direction.Normalized();
  if (along == Vector3::zero() || !(maxDistance > 0)) return false;
  // An endless ray is cut where the world ends, which keeps Bullet's hit fraction precise.
  btVector3 low;
  btVector3 high;
  broadphase_->getBroadphaseAabb(low, high);
  const btVector3 from = ToBullet(origin);
  const btVector3 farCorner((from - low).absolute().x() > (from - high).absolute().x() ? low.x() : high.x(),
                            (from - low).absolute().y() > (from - high).absolute().y() ? low.y() : high.y(),
                            (from - low).absolute().z() > (from - high).absolute().z() ? low.z() : high.z());
  const float length = std::min(maxDistance, (farCorner - from).length() + 1.0f);
  for (GroupRecord& group : groups_) {
    for (Part* part : {group.triggers.get(), group.solids.get()}) {
      if (part) part->PrepareForQueries();
    }
  }
  NearestHit nearest;
  world_->rayTest(from, ToBullet(origin + along * length), nearest);
  if (!nearest.hasHit()) return false;
  const Part& part = PartOf(*nearest.m_collisionObject);
  hit.collider = colliders_[part.ChildAt(nearest.child).record].component;
  hit.distance = nearest.m_closestHitFraction * length;
  hit.point = origin + along * hit.distance;
  hit.normal = FromBullet(nearest.normal.normalized());
  return true;
}

}  // namespace engine::physics_detail
