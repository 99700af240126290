/*
 * Builds the shared slalom, then a finish with 30 score walls.
 */
#include "game/items/levels/Level8.h"

namespace game {

Level8::Level8() {
  AppendLevel1Body();
  AppendFinish(15, 8, 7);
}

}  // namespace game
