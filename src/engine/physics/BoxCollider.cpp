/*
 * Stores the box's edge lengths and tells the physics world, through ShapeChanged, when they
 * really change.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
  if (size_ == size) return;
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::shape() const { return {.kind = ColliderShape::Kind::Box, .size = size_}; }

}  // namespace engine
