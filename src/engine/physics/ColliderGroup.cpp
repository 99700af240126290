/*
 * Enters the group in its scene's physics world on enable and takes it out on disable, if it holds
 * a slot there.
 */
#include "engine/physics/ColliderGroup.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void ColliderGroup::OnEnable() { PhysicsWorld::Of(scene()).AddGroup(*this); }

void ColliderGroup::OnDisable() {
  if (handle_.world) handle_.world->RemoveGroup(*this);
}

}  // namespace engine
