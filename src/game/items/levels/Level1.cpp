/*
 * Builds the shared slalom, then a finish with 12 score walls.
 */
#include "game/items/levels/Level1.h"

namespace game {

Level1::Level1() {
  AppendLevel1Body();
  AppendFinish(6, 3, 3);
}

}  // namespace game
