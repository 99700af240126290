/*
 * Holds a capsule's dimensions and axis and describes them to the physics world on request. Each
 * setter stores the new value before calling ShapeChanged, and skips that call when nothing
 * changed.
 */
#include "engine/physics/CapsuleCollider.h"

#include <stdexcept>
#include <string>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (height_ == height) return;
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // Checked before anything is stored, so a throw leaves the old axis in place.
  if (axis < 0 || axis > 2) {
    throw std::invalid_argument("capsule direction must be 0 (x), 1 (y) or 2 (z), got " +
                                std::to_string(axis));
  }
  if (direction_ == axis) return;
  direction_ = axis;
  ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  return {
      .kind = ColliderShape::Kind::Capsule, .radius = radius_, .height = height_, .direction = direction_};
}

}  // namespace engine
