#pragma once

#include <cstdint>

namespace game {

// How a wall moves on the road.
enum class MoveType : std::int32_t {
  None = 0,
  Horizontal = 1,
  Vertical = 2,
  ZigZag = 3,
  UpDown = 4,
};

}  // namespace game
