/*
 * Turns compact layout tables into the rows of GenItemsList, from the start of the road to the
 * boss. A level's constructor adds its body first and calls AppendFinish last, because rows are
 * only ever added at the end and their order is the road order. The two body methods hold layouts
 * that several levels share, so an edit to one changes each of those levels.
 */
#include "game/items/levels/Level.h"

namespace game {

using enum GenItemType;
using enum GenItemDirection;

// Copies the whole block at the end once per pass, so its inner order is kept. Zero or a negative
// count adds nothing.
void Level::AppendRepeated(int times, std::initializer_list<GenItem> rows) {
  for (int i = 0; i < times; ++i) {
    GenItemsList.insert(GenItemsList.end(), rows);
  }
}

// The counts add up to the number of score walls: (6, 3, 3) gives 12 walls taking 6*3 + 3*2 + 3*1
// = 27 units, between 9 units of lead-in and 6 of gap and boss.
void Level::AppendFinish(int wideGapWalls, int narrowGapWalls, int solidWalls) {
  GenItemsList.insert(GenItemsList.end(), {
                                              {Empty, ForwardCenter, 3},
                                              {Finish, ForwardCenter, 1},
                                              {Empty, ForwardCenter, 5},
                                          });
  AppendRepeated(wideGapWalls, {{FinishWall, ForwardCenter, 1}, {Empty, ForwardCenter, 2}});
  AppendRepeated(narrowGapWalls, {{FinishWall, ForwardCenter, 1}, {Empty, ForwardCenter, 1}});
  AppendRepeated(solidWalls, {{FinishWall, ForwardCenter, 1}});
  GenItemsList.insert(GenItemsList.end(), {
                                              {Empty, ForwardCenter, 5},
                                              {Boss, ForwardCenter, 1, 5.0f},
                                          });
}

// One pass is 38 units with a wall on each side; five passes and the 12 closing units make 202.
void Level::AppendLevel1Body() {
  AppendRepeated(5, {
                        {Ingredient, RightToLeft, 11},
                        {Empty, ForwardLeft, 1},
                        {Wall, ForwardLeft, 1},
                        {Empty, ForwardLeft, 1},
                        {Ingredient, ForwardLeft, 5},
                        {Ingredient, LeftToRight, 11},
                        {Empty, ForwardRigth, 1},
                        {Wall, ForwardRigth, 1},
                        {Empty, ForwardRigth, 1},
                        {Ingredient, ForwardRigth, 5},
                    });
  GenItemsList.insert(GenItemsList.end(), {
                                              {Ingredient, RightToCenter, 5},
                                              {Ingredient, ForwardCenter, 7},
                                          });
}

// One pass is 52 units with three walls, so the body is 260 long.
void Level::AppendLevel5Body() {
  AppendRepeated(5, {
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
                        {Empty, ForwardLeft, 1},
                        {Wall, ForwardLeft, 1},
                        {Empty, ForwardLeft, 1},
                    });
}

}  // namespace game
