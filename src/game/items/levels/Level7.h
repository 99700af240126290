/*
 * A level with its own irregular body, filled in on construction.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level7 : public Level {
 public:
  Level7();
};

}  // namespace game
