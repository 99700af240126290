/*
 * Builds five loops from left to right and back, then 28 score walls.
 */
#include "game/items/levels/Level4.h"

namespace game {

using enum GenItemType;
using enum GenItemDirection;

Level4::Level4() {
  // The crossing back ends on the left, where the wall stands; a pass is 35 units, 175 in all.
  AppendRepeated(5, {
                        {Ingredient, ForwardLeft, 5},
                        {Ingredient, LeftToRight, 11},
                        {Ingredient, ForwardRigth, 5},
                        {Ingredient, RightToLeft, 11},
                        {Empty, ForwardLeft, 1},
                        {Wall, ForwardLeft, 1},
                        {Empty, ForwardLeft, 1},
                    });
  AppendFinish(14, 7, 7);
}

}  // namespace game
