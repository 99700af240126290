/*
 * A slalom level with the same rows as Level12 to Level15.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level11 : public Level {
 public:
  Level11();
};

}  // namespace game
