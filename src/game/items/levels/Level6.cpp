/*
 * Builds four long right-to-left sweeps with extra crossings, then a finish with 25 score walls.
 */
#include "game/items/levels/Level6.h"

namespace game {

using enum GenItemType;
using enum GenItemDirection;

Level6::Level6() {
  // The rows match the shared Level5 body up to the left ingredients; then a crossing to the right
  // comes before the left wall, and two more ingredient rows follow it. A pass is 70 units with
  // three walls, 280 units in all.
  AppendRepeated(4, {
                        {Ingredient, ForwardRigth, 11},
                        {Empty, ForwardRigth, 1},
                        {Wall, ForwardRigth, 1},
                        {Empty, ForwardRigth, 1},
                        {Ingredient, RightToCenter, 5},
                        {Ingredient, ForwardCenter, 11},
                        {Empty, ForwardCenter, 1},
                        {Wall, ForwardCenter, 1},
                        {Empty, ForwardCenter, 1},
                        {Ingredient, CenterToLeft, 5},
                        {Ingredient, ForwardLeft, 11},
                        {Ingredient, LeftToRight, 8},
                        {Empty, ForwardLeft, 1},
                        {Wall, ForwardLeft, 1},
                        {Empty, ForwardLeft, 1},
                        {Ingredient, ForwardLeft, 5},
                        {Ingredient, LeftToRight, 5},
                    });
  AppendFinish(13, 6, 6);
}

}  // namespace game
