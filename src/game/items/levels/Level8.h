/*
 * A slalom level with a longer finish than Level1 and Level11.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level8 : public Level {
 public:
  Level8();
};

}  // namespace game
