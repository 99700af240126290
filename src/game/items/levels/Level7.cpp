/*
 * Builds three passes of a dense, irregular pattern, a short wall-free stretch and a finish with
 * 26 score walls.
 */
#include "game/items/levels/Level7.h"

namespace game {

using enum GenItemType;
using enum GenItemDirection;

Level7::Level7() {
  // The table reads left to right, then down; the columns are only formatting. A pass is 106 units
  // with six walls, five on the left and one on the right. The right wall and the left wall after
  // it are one unit apart, the closest pair in the pass, so a change to that gap affects the
  // hardest lane switch.
  AppendRepeated(
      3, {
             {Ingredient, RightToLeft, 11}, {Empty, ForwardLeft, 1},       {Wall, ForwardLeft, 1},
             {Empty, ForwardLeft, 1},       {Ingredient, ForwardRigth, 5}, {Empty, ForwardLeft, 1},
             {Ingredient, ForwardLeft, 5},  {Ingredient, RightToLeft, 4},  {Empty, ForwardLeft, 1},
             {Wall, ForwardLeft, 1},        {Ingredient, ForwardLeft, 5},  {Ingredient, LeftToRight, 9},
             {Empty, ForwardRigth, 1},      {Wall, ForwardRigth, 1},       {Empty, ForwardRigth, 1},
             {Wall, ForwardLeft, 1},        {Empty, ForwardLeft, 1},       {Ingredient, ForwardRigth, 5},
             {Empty, ForwardLeft, 1},       {Ingredient, ForwardLeft, 5},  {Ingredient, RightToLeft, 2},
             {Empty, ForwardLeft, 1},       {Wall, ForwardLeft, 1},        {Ingredient, ForwardLeft, 5},
             {Ingredient, LeftToRight, 7},  {Empty, ForwardRigth, 1},      {Ingredient, ForwardRigth, 5},
             {Empty, ForwardLeft, 1},       {Ingredient, ForwardLeft, 5},  {Ingredient, RightToLeft, 3},
             {Empty, ForwardLeft, 1},       {Wall, ForwardLeft, 1},        {Empty, ForwardLeft, 1},
             {Ingredient, LeftToRight, 11},
         });
  // Added once after the passes: 16 units, which bring the body to 3*106 + 16 = 334.
  GenItemsList.insert(GenItemsList.end(), {
                                              {Ingredient, ForwardLeft, 4},
                                              {Ingredient, RightToCenter, 5},
                                              {Ingredient, ForwardLeft, 7},
                                          });
  AppendFinish(12, 6, 8);
}

}  // namespace game
