#pragma once

#include <cstdint>

namespace game {

// How a gate would move; gates keep it, but none moves.
enum class GateMoveType : std::int32_t {
  None = 0,
  Horizontal = 1,
  Vertical = 2,
  ZigZag = 3,
  UpDown = 4,
};

}  // namespace game
