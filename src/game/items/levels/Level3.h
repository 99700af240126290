/*
 * A level with its own zigzag body, filled in on construction.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level3 : public Level {
 public:
  Level3();
};

}  // namespace game
