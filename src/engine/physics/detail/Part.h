#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/detail/GroupCompound.h"

namespace engine::physics_detail {

enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

// A collider as seen by the trigger reports: its record, its key and whether it is a trigger.
struct PartChild {
  std::uint32_t record;
  std::uint64_t key;
  bool isTrigger;
};

// One Bullet body: all colliders of one object, or one half (triggers or solid colliders) of a
// group's compound. Its shape is a compound whose child i is children[i], or the one collider's
// own shape when the body is a single collider at its object's origin.
struct Part {
  std::uint32_t id = 0;
  Motion motion = Motion::Static;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<PartChild> children;
  bool anyTrigger = false;
  bool anySolid = false;
  bool inWorld = false;
  // A kinematic group that has not moved yet is flagged static for Bullet as well: Bullet then
  // leaves it out of the bodies it integrates, saves and re-bounds every step. Its first move
  // takes it out of the world and back in as a plain kinematic body.
  bool frozen = false;
  // The compound of a group, whose bounding tree is built when a pair or a ray first needs it:
  // a level's walls then cost nothing at the start, and most are reached one at a time.
  GroupCompound* group = nullptr;

  void PrepareForQueries() {
    if (group && !group->hasTree()) group->BuildTree();
  }
  // Up to this dispatch (numbered by the TriggerTracker) the part's pairs are tested even at rest:
  // it was added, moved or changed.
  std::uint32_t refreshThrough = 0;

  bool awake() const { return motion == Motion::Dynamic && body->isActive(); }
  // Contacts name the child of a compound, and -1 for a body that is one collider.
  const PartChild& ChildAt(int index) const {
    return children[index < 0 ? 0 : static_cast<std::size_t>(index)];
  }
};

inline Part& PartOf(const btCollisionObject& object) { return *static_cast<Part*>(object.getUserPointer()); }

}  // namespace engine::physics_detail
