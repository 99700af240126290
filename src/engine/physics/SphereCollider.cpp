/*
 * Stores a ball's radius and supplies it as a sphere shape; a changed radius is reported through
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
  return {.kind = ColliderShape::Kind::Sphere, .radius = radius_};
}

}  // namespace engine
