/*
 * A level with its own three-lane body, filled in on construction.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level2 : public Level {
 public:
  Level2();
};

}  // namespace game
