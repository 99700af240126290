#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

// The scene's one source of randomness. Own algorithm (PCG32) rather than the standard
// distributions, so a seed gives the same numbers with every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0);

  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // A float in [0, 1].
  float Value();
  // A point uniformly distributed inside the sphere of radius 1.
  Vector3 InsideUnitSphere();

 private:
  std::uint32_t NextUint();

  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace engine
