/*
 * A level whose constructor fills the inherited rows with the slalom.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level1 : public Level {
 public:
  Level1();
};

}  // namespace game
