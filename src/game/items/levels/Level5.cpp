/*
 * Builds the shared sweep, then a finish with 20 score walls.
 */
#include "game/items/levels/Level5.h"

namespace game {

Level5::Level5() {
  AppendLevel5Body();
  AppendFinish(10, 5, 5);
}

}  // namespace game
