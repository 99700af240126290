/*
 * Adds the slalom rows first, then 20 score walls and the boss.
 */
#include "game/items/levels/Level13.h"

namespace game {

Level13::Level13() {
  AppendLevel1Body();
  AppendFinish(10, 5, 5);
}

}  // namespace game
