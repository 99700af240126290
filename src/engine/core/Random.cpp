/*
 * Advances a 64-bit linear congruential state and scrambles its old value into 32 bits, from which
 * the other draws are made. They all share that state, so the order of calls decides which numbers
 * a seed gives.
 */
#include "engine/core/Random.h"

namespace engine {

// The low bit keeps the increment odd, which the full period needs.
Random::Random(std::uint64_t seed) : increment_((seed << 1u) | 1u) {
  NextUint();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  NextUint();
}

std::uint32_t Random::NextUint() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined when rotation is 0, into a shift by 0.
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint32_t limit = (0u - span) % span;
  // With span 10 the limit is 6: draws 0 to 5 are dropped, leaving a multiple of 10.
  std::uint32_t draw = NextUint();
  while (draw < limit) draw = NextUint();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Random::Value() {
  // 24 random bits map exactly onto the float grid of [0, 1].
  return static_cast<float>(NextUint() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vector3 Random::InsideUnitSphere() {
  while (true) {
    const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.SqrMagnitude() <= 1.0f) return point;
  }
}

}  // namespace engine
