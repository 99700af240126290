/*
 * Builds ten short zigzags, each closed by a centre wall, then 20 score walls.
 */
#include "game/items/levels/Level3.h"

namespace game {

using enum GenItemType;
using enum GenItemDirection;

Level3::Level3() {
  // A pass is 5 + 6 + 3 = 14 units, 140 in all.
  AppendRepeated(10, {
                         {Ingredient, RightToLeft, 5},
                         {Ingredient, LeftToRight, 6},
                         {Empty, ForwardCenter, 1},
                         {Wall, ForwardCenter, 1},
                         {Empty, ForwardCenter, 1},
                     });
  AppendFinish(10, 5, 5);
}

}  // namespace game
