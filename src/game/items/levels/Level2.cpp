/*
 * Builds five passes over the centre, left and right lanes, then a short finish with 10 score
 * walls.
 */
#include "game/items/levels/Level2.h"

namespace game {

using enum GenItemType;
using enum GenItemDirection;

Level2::Level2() {
  // Each wall stands in the lane of the ingredients just before it. A lane takes 11 + 1 + 1 + 2 =
  // 15 units, so a pass is 45 and the body 225.
  AppendRepeated(5, {
                        {Ingredient, ForwardCenter, 11},
                        {Empty, ForwardLeft, 1},
                        {Wall, ForwardCenter, 1},
                        {Empty, ForwardLeft, 2},
                        {Ingredient, ForwardLeft, 11},
                        {Empty, ForwardLeft, 1},
                        {Wall, ForwardLeft, 1},
                        {Empty, ForwardRigth, 2},
                        {Ingredient, ForwardRigth, 11},
                        {Empty, ForwardLeft, 1},
                        {Wall, ForwardRigth, 1},
                        {Empty, ForwardLeft, 2},
                    });
  AppendFinish(3, 3, 4);
}

}  // namespace game
