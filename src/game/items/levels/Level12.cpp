/*
 * Joins the slalom body to a finish of 20 score walls.
 */
#include "game/items/levels/Level12.h"

namespace game {

Level12::Level12() {
  AppendLevel1Body();
  AppendFinish(10, 5, 5);
}

}  // namespace game
