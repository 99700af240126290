/*
 * A slalom level that adds no state to its base class.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level13 : public Level {
 public:
  Level13();
};

}  // namespace game
