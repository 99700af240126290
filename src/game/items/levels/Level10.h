/*
 * A level that extends the shared sweep inside its own constructor.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level10 : public Level {
 public:
  Level10();
};

}  // namespace game
