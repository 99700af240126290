#pragma once

#include <cstdint>

namespace game {

// Why the runner stands still; only FingerUp lets touches through.
enum class StopMoveType : std::int32_t {
  AwakeAnim = 0,  // the level intro is running
  FingerUp = 1,   // waiting for or following a finger
  GameEnd = 2,    // the run is over
};

}  // namespace game
