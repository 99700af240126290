#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

// Placed on an object whose descendants hold many resting kinematic bodies (a wall and its
// bricks): those bodies then share one physics body per group instead of one each, which is
// far cheaper to build and to step. The game still sees one collider per brick. A member that
// turns simulated leaves the group and gets a body of its own. The group gathers the bodies
// placed in the world after it was enabled, so put it on the wall before its bricks are made.
class ColliderGroup : public Behaviour<ColliderGroup> {
 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  PhysicsHandle handle_;
};

}  // namespace engine
