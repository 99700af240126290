/*
 * A level with its own longer sweep, filled in on construction.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level6 : public Level {
 public:
  Level6();
};

}  // namespace game
