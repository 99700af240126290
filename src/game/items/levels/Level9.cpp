/*
 * Builds five wide loops with an extra crossing, then the same 28-wall finish as Level4.
 */
#include "game/items/levels/Level9.h"

namespace game {

using enum GenItemType;
using enum GenItemDirection;

Level9::Level9() {
  // A pass is 50 units, 250 in all; it ends on the right, while the next one begins on the left.
  AppendRepeated(5, {
                        {Ingredient, ForwardLeft, 7},
                        {Ingredient, LeftToRight, 11},
                        {Ingredient, ForwardRigth, 7},
                        {Ingredient, RightToLeft, 11},
                        {Empty, ForwardLeft, 1},
                        {Wall, ForwardLeft, 1},
                        {Empty, ForwardLeft, 1},
                        {Ingredient, LeftToRight, 11},
                    });
  AppendFinish(14, 7, 7);
}

}  // namespace game
