#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half-line from origin along direction; the constructor normalises the direction.
struct Ray {
  Ray() = default;
  Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(rayDirection.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin{};
  Vector3 direction = Vector3::forward();
};

}  // namespace engine
