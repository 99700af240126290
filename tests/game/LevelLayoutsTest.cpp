/*
 * Checks the row lists of fifteen layouts as plain data, without a scene or a generator. A table
 * pairs each layout with a function that builds it and the sizes it must have; the parameterised
 * tests run over that table, and small helpers count rows and units. The other tests look at
 * particular layouts: how Level1 opens, which rows several layouts share, and how the score walls
 * of Level2 are spaced when drawn as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/items/levels/Level1.h"
#include "game/items/levels/Level10.h"
#include "game/items/levels/Level11.h"
#include "game/items/levels/Level12.h"
#include "game/items/levels/Level13.h"
#include "game/items/levels/Level14.h"
#include "game/items/levels/Level15.h"
#include "game/items/levels/Level2.h"
#include "game/items/levels/Level3.h"
#include "game/items/levels/Level4.h"
#include "game/items/levels/Level5.h"
#include "game/items/levels/Level6.h"
#include "game/items/levels/Level7.h"
#include "game/items/levels/Level8.h"
#include "game/items/levels/Level9.h"

namespace game {

// Readable rows in failure messages.
void PrintTo(const GenItem& row, std::ostream* out) {
  *out << "{type " << static_cast<int>(row.GenItemType) << ", direction "
       << static_cast<int>(row.GenItemDirection) << ", count " << row.Count << ", scale " << row.Scale << "}";
}

namespace {

using Rows = std::vector<GenItem>;

struct LayoutCase {
  const char* name;
  // A function rather than a ready layout, so that a test can build as many separate copies as it
  // needs.
  std::unique_ptr<Level> (*make)();
  int rows;
  int ingredients;
  // The number of ingredient rows, whereas the field above is the sum of their counts.
  int ingredientGroups;
  int walls;
  int scoreWalls;
  // The sum of all row counts with the boss row included, so the boss of Level1 stands 243 units
  // after the first unit.
  int roadUnits;
};

// Shows just the name in failure messages, in place of the raw bytes of the struct.
void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.name; }

// Gives each layout type the same signature, so that one column of the table can point to all of
// them.
template <class Layout>
std::unique_ptr<Level> Make() {
  return std::make_unique<Layout>();
}

template <class Layout>
Rows RowsOf() {
  // The layout is a temporary that ends with this statement, so its rows are returned by value.
  return Layout().GenItemsList;
}

const LayoutCase kLayouts[] = {
    {"Level1", Make<Level1>, 78, 172, 22, 10, 12, 244},
    {"Level2", Make<Level2>, 81, 165, 15, 15, 10, 259},
    {"Level3", Make<Level3>, 90, 110, 20, 10, 20, 200},
    {"Level4", Make<Level4>, 89, 160, 20, 5, 28, 253},
    {"Level5", Make<Level5>, 110, 215, 25, 15, 20, 320},
    {"Level6", Make<Level6>, 117, 244, 32, 12, 25, 352},
    {"Level7", Make<Level7>, 154, 277, 48, 18, 26, 405},
    {"Level8", Make<Level8>, 110, 172, 22, 10, 30, 285},
    {"Level9", Make<Level9>, 94, 235, 25, 5, 28, 328},
    {"Level10", Make<Level10>, 146, 220, 26, 15, 40, 370},
    {"Level11", Make<Level11>, 92, 172, 22, 10, 20, 262},
    {"Level12", Make<Level12>, 92, 172, 22, 10, 20, 262},
    {"Level13", Make<Level13>, 92, 172, 22, 10, 20, 262},
    {"Level14", Make<Level14>, 92, 172, 22, 10, 20, 262},
    {"Level15", Make<Level15>, 92, 172, 22, 10, 20, 262},
};

// Counts rows, not units: the 172 ingredients of Level1 lie in 22 rows.
int RowsOfType(const Rows& rows, GenItemType type) {
  return static_cast<int>(std::ranges::count(rows, type, &GenItem::GenItemType));
}

int CountSum(const Rows& rows, GenItemType type) {
  int sum = 0;
  for (const GenItem& row : rows) {
    if (row.GenItemType == type) {
      sum += row.Count;
    }
  }
  return sum;
}

int RoadUnits(const Rows& rows) {
  int sum = 0;
  for (const GenItem& row : rows) {
    sum += row.Count;
  }
  return sum;
}

// Rows of these kinds must have a count of 1; ingredient and empty rows may be longer.
bool TakesOneUnit(GenItemType type) {
  return type == GenItemType::Wall || type == GenItemType::Finish || type == GenItemType::FinishWall ||
         type == GenItemType::Boss;
}

class LevelLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LevelLayoutTest, MatchesItsSizes) {
  const LayoutCase& layout = GetParam();
  const Rows rows = layout.make()->GenItemsList;

  EXPECT_EQ(static_cast<int>(rows.size()), layout.rows);
  EXPECT_EQ(CountSum(rows, GenItemType::Ingredient), layout.ingredients);
  EXPECT_EQ(RowsOfType(rows, GenItemType::Ingredient), layout.ingredientGroups);
  EXPECT_EQ(RowsOfType(rows, GenItemType::Wall), layout.walls);
  EXPECT_EQ(RowsOfType(rows, GenItemType::FinishWall), layout.scoreWalls);
  EXPECT_EQ(RoadUnits(rows), layout.roadUnits);
}

TEST_P(LevelLayoutTest, HasOneFinishAndEndsOnTheBigBoss) {
  const Rows rows = GetParam().make()->GenItemsList;
  // Guards the calls to back() below, which are undefined on an empty list.
  ASSERT_FALSE(rows.empty());

  EXPECT_EQ(RowsOfType(rows, GenItemType::Finish), 1);
  EXPECT_EQ(RowsOfType(rows, GenItemType::Boss), 1);
  EXPECT_EQ(rows.back().GenItemType, GenItemType::Boss);
  EXPECT_EQ(rows.back().Scale, 5.0f);
  // Comparing i + 1 with the size skips the boss row without subtracting from an unsigned number.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Scale, 1.0f) << "row " << i;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (TakesOneUnit(rows[i].GenItemType)) {
      EXPECT_EQ(rows[i].Count, 1) << "row " << i;
    } else {
      EXPECT_GT(rows[i].Count, 0) << "row " << i;
    }
  }
}

TEST_P(LevelLayoutTest, EachConstructionOwnsItsRows) {
  const auto first = GetParam().make();
  const auto second = GetParam().make();
  ASSERT_EQ(first->GenItemsList, second->GenItemsList);

  const Rows before = first->GenItemsList;
  // Changes both a value and the length; if the two layouts shared one list, the first would show
  // it.
  second->GenItemsList.front().Count += 1;
  second->GenItemsList.pop_back();

  EXPECT_EQ(first->GenItemsList, before);
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, LevelLayoutTest, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                           // The layout's name becomes the end of the test's name, so names in the
                           // table must be unique and free of spaces and punctuation.
                           return std::string(info.param.name);
                         });

TEST(LevelLayouts, Level1OpensWithASweepToTheLeft) {
  EXPECT_EQ(RowsOf<Level1>().front(), GenItem(GenItemType::Ingredient, GenItemDirection::RightToLeft, 11));
}

TEST(LevelLayouts, Level11To15ShareLevel1sBody) {
  // The first 52 rows are common. What follows differs in length: 26 rows in Level1, 58 in Level8
  // and 40 in Level11.
  constexpr std::size_t kBodyRows = 52;
  const Rows level11 = RowsOf<Level11>();
  EXPECT_EQ(RowsOf<Level12>(), level11);
  EXPECT_EQ(RowsOf<Level13>(), level11);
  EXPECT_EQ(RowsOf<Level14>(), level11);
  EXPECT_EQ(RowsOf<Level15>(), level11);

  const Rows level1 = RowsOf<Level1>();
  const Rows level8 = RowsOf<Level8>();
  // Adding 52 to begin() of a shorter list would be undefined, so the sizes are checked first.
  ASSERT_GE(level11.size(), kBodyRows);
  ASSERT_GE(level1.size(), kBodyRows);
  ASSERT_GE(level8.size(), kBodyRows);
  const Rows body(level11.begin(), level11.begin() + kBodyRows);
  EXPECT_EQ(Rows(level1.begin(), level1.begin() + kBodyRows), body);
  EXPECT_EQ(Rows(level8.begin(), level8.begin() + kBodyRows), body);
}

// Draws the rows from the first score wall to the last: '|' a wall, '.' a unit of gap.
std::string ScoreSection(const Rows& rows) {
  const auto isScoreWall = [](const GenItem& row) { return row.GenItemType == GenItemType::FinishWall; };
  const auto first = std::ranges::find_if(rows, isScoreWall);
  // Searches from the back; base() of the result is one past the last score wall, so the loop
  // below still draws that wall.
  const auto last = std::ranges::find_if(rows.rbegin(), rows.rend(), isScoreWall);
  // Without a score wall the loop would start at the end of the rows and have its stop at the
  // beginning, so it would run out of the list.
  if (first == rows.end()) {
    return "";
  }
  std::string drawn;
  for (auto row = first; row != last.base(); ++row) {
    switch (row->GenItemType) {
      case GenItemType::FinishWall:
        drawn += '|';
        break;
      case GenItemType::Empty:
        drawn += std::string(static_cast<std::size_t>(row->Count), '.');
        break;
      default:
        // A row of another kind between the walls shows as a question mark and so fails the
        // comparison.
        drawn += '?';
        break;
    }
  }
  return drawn;
}

// Ten walls: the gaps between them are 2, 2, 2, 1, 1 and 1 units, and the last four walls stand
// with none.
TEST(LevelLayouts, Level2ScoreWallsCloseUpTowardsTheBoss) {
  EXPECT_EQ(ScoreSection(RowsOf<Level2>()), "|..|..|..|.|.|.||||");
}

}  // namespace
}  // namespace game
