/*
 * Builds the shared sweep, 5 more ingredient units and 40 score walls.
 */
#include "game/items/levels/Level10.h"

namespace game {

Level10::Level10() {
  AppendLevel5Body();
  GenItemsList.emplace_back(GenItemType::Ingredient, GenItemDirection::RightToCenter, 5);
  AppendFinish(20, 10, 10);
}

}  // namespace game
