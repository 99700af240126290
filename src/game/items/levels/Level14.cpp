/*
 * Puts the shared slalom before a finish of 20 score walls.
 */
#include "game/items/levels/Level14.h"

namespace game {

Level14::Level14() {
  AppendLevel1Body();
  AppendFinish(10, 5, 5);
}

}  // namespace game
