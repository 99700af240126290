#pragma once

#include <cstdint>

namespace game {

// Which bricks a wall is built of: the obstacles on the track or the score walls behind the finish.
enum class WallType : std::int32_t {
  Simple = 0,
  FinishScore = 1,
};

}  // namespace game
