/*
 * Builds the shared slalom, then a finish with 20 score walls.
 */
#include "game/items/levels/Level11.h"

namespace game {

Level11::Level11() {
  AppendLevel1Body();
  AppendFinish(10, 5, 5);
}

}  // namespace game
