#pragma once

#include <cstdint>

namespace game {

// How a run ended, as the player reports it to the game manager.
enum class GameEndType : std::int32_t {
  Finish = 0,    // the finish line was crossed
  GameOver = 1,  // a brick was hit outside fire mode before any finish
  GameWin = 2,   // a brick was hit outside fire mode after a finish
};

}  // namespace game
