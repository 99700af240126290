/*
 * A level whose constructor fills the inherited rows with the sweep.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level5 : public Level {
 public:
  Level5();
};

}  // namespace game
