#pragma once

#include <cstdint>

namespace game {

// The lane path of a level row: straight along one lane, or sweeping from one lane to another.
// ForwardRigth keeps the game's own spelling.
enum class GenItemDirection : std::int32_t {
  ForwardLeft = 0,
  ForwardRigth = 1,
  ForwardCenter = 2,
  LeftToRight = 3,
  RightToLeft = 4,
  CenterToRight = 5,
  CenterToLeft = 6,
  RightToCenter = 7,
  LeftToCenter = 8
};

}  // namespace game
