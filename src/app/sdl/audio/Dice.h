#pragma once

#include <cstdint>

namespace app {

// A small deterministic random source (xorshift), so every synthesised clip comes out the same
// on every run and machine.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

  std::uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(NextBits() >> 8) / static_cast<float>(1u << 24); }
  float Between(float low, float high) { return low + (high - low) * Unit(); }

 private:
  std::uint32_t state_;
};

}  // namespace app
