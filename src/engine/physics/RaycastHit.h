#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Where a ray met a collider: the world point, the surface normal there and the distance
// along the ray from its origin.
struct RaycastHit {
  Vector3 point{};
  Vector3 normal{};
  float distance = 0;
  Collider* collider = nullptr;
};

}  // namespace engine
