/*
 * A slalom level whose row list is filled during construction.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level12 : public Level {
 public:
  Level12();
};

}  // namespace game
