/*
 * A level with its own looping body, filled in on construction.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level4 : public Level {
 public:
  Level4();
};

}  // namespace game
