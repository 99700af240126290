/*
 * A level with its own wide-loop body, filled in on construction.
 */
#pragma once

#include "game/items/levels/Level.h"

namespace game {

class Level9 : public Level {
 public:
  Level9();
};

}  // namespace game
