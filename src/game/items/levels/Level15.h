/*
 * A slalom level built wholly from the base class's shared pieces.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level15 : public Level {
 public:
  Level15();
};

}  // namespace game
