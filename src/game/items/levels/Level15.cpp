/*
 * Lays the slalom, then 10 wide-gap, 5 narrow-gap and 5 solid walls.
 */
#include "game/items/levels/Level15.h"

namespace game {

Level15::Level15() {
  AppendLevel1Body();
  AppendFinish(10, 5, 5);
}

}  // namespace game
