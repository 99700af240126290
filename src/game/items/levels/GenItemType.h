#pragma once

#include <cstdint>

namespace game {

// What a level row puts on the road.
enum class GenItemType : std::int32_t {
  Empty = 0,
  Ingredient = 1,
  Wall = 2,
  Finish = 3,
  FinishWall = 4,
  Boss = 5
};

}  // namespace game
