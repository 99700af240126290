/*
 * A slalom level that differs from Level1 only in its finish.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level14 : public Level {
 public:
  Level14();
};

}  // namespace game
