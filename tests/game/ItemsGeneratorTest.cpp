/*
 * Checks how ItemsGenerator turns a saved level number into a road of placed objects that ends in
 * a boss. Tests that depend on saved values write LEVEL or BOSS_LEVEL into the fixture's store
 * first and only then call Generate or the generator's Init, because those values decide the
 * layout, the look and the boss colour. The results are read back through Placed, PlacedOf and the
 * collected bossReports. Expected positions rest on two facts: the first unit stands at z = 5, and
 * each unit moves z on by one, even an empty one that places nothing.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/items/levels/Level1.h"
#include "game/items/levels/Level10.h"
#include "game/items/levels/Level2.h"
#include "game/items/levels/Level3.h"
#include "game/items/levels/Level4.h"
#include "game/items/levels/Level5.h"
#include "game/items/levels/Level6.h"
#include "game/items/levels/Level7.h"
#include "game/items/levels/Level8.h"
#include "game/items/levels/Level9.h"
#include "game/managers/PrefsKeys.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector3;
using testing_support::LevelFixture;

// Positions such as 1.5 - 3 / 11 and colours such as 185 / 255 have no exact float form, so they
// are compared within this margin.
constexpr float kTolerance = 1e-5f;

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, kTolerance);
  EXPECT_NEAR(actual.g, expected.g, kTolerance);
  EXPECT_NEAR(actual.b, expected.b, kTolerance);
  EXPECT_NEAR(actual.a, expected.a, kTolerance);
}

// The object's name goes into the failure message, since one test may check many placed objects
// through this helper.
void ExpectAt(const engine::GameObject& object, Vector3 expected) {
  const Vector3 position = object.transform().position();
  EXPECT_NEAR(position.x, expected.x, kTolerance) << object.name();
  EXPECT_NEAR(position.y, expected.y, kTolerance) << object.name();
  EXPECT_NEAR(position.z, expected.z, kTolerance) << object.name();
}

// Road units a layout uses before its boss row, and how many non-empty units it places.
struct LayoutUnits {
  int beforeBoss = 0;
  int placed = 0;
};

// Walks the rows up to the boss row, whose own unit is left out. Empty rows lengthen the road but
// add nothing to placed. Level1 has 244 units with one for the boss, so beforeBoss is 243 and the
// boss stands at 5 + 243 = 248.
LayoutUnits UnitsOf(const Level& layout) {
  LayoutUnits units;
  for (const GenItem& row : layout.GenItemsList) {
    if (row.GenItemType == GenItemType::Boss) break;
    units.beforeBoss += row.Count;
    if (row.GenItemType != GenItemType::Empty) units.placed += row.Count;
  }
  return units;
}

// --- Choice of layout ------------------------------------------------------------------------

struct LevelCase {
  std::optional<int> level;  // none: a fresh install without the key
  float bossZ;
  // Counted from 1, while GetLevel takes an index from 0, hence the subtraction in the test.
  int layoutNumber;
};

class LayoutChoiceTest : public testing::TestWithParam<LevelCase> {};

// Checks the boss position against the number in the case and then checks that number against the
// layout's own rows. If the placing rule changes, the report check fails; if a layout's length
// changes, the sum further down fails too.
TEST_P(LayoutChoiceTest, TheSavedLevelPicksTheLayoutAndTheBossStandsAfterAllItsRows) {
  const LevelCase& choice = GetParam();
  LevelFixture level;
  // Without a value the key stays unset, which is not the same as storing 0, though both must give
  // the first layout.
  if (choice.level) level.store().SetInt(PrefsKeys::LEVEL, *choice.level);

  level.Generate();

  // Stops here on a missing report, since front() on an empty vector is undefined.
  ASSERT_EQ(level.bossReports.size(), 1u);
  const ItemsGeneratorBoss& report = level.bossReports.front();
  EXPECT_FLOAT_EQ(report.PosZ, choice.bossZ);
  std::vector<Boss*> bosses = level.PlacedOf<Boss>();
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(report.Boss, bosses.front());
  ExpectAt(bosses.front()->gameObject(), {0, 0, choice.bossZ});

  const std::unique_ptr<Level> layout = level.generator().GetLevel(choice.layoutNumber - 1);
  const LayoutUnits units = UnitsOf(*layout);
  EXPECT_FLOAT_EQ(choice.bossZ, 5.0f + static_cast<float>(units.beforeBoss));
  // Each non-empty unit gives one object, and the extra one is the boss, which UnitsOf leaves out.
  EXPECT_EQ(level.Placed().size(), static_cast<std::size_t>(units.placed + 1));
}

// The ten layouts repeat: saved level 10 wraps to layout 1, and 19 to layout 10 (19 mod 10 = 9,
// counted from 0). A negative level such as -3 takes the first layout.
INSTANTIATE_TEST_SUITE_P(Levels, LayoutChoiceTest,
                         testing::Values(LevelCase{std::nullopt, 248, 1}, LevelCase{0, 248, 1},
                                         LevelCase{1, 263, 2}, LevelCase{2, 204, 3}, LevelCase{3, 257, 4},
                                         LevelCase{4, 324, 5}, LevelCase{5, 356, 6}, LevelCase{6, 409, 7},
                                         LevelCase{7, 289, 8}, LevelCase{8, 332, 9}, LevelCase{9, 374, 10},
                                         LevelCase{10, 248, 1}, LevelCase{19, 374, 10},
                                         LevelCase{-3, 248, 1}));

// Indexes 10 and -1 lie just outside the ten layouts at either end, and both must give Level1's
// rows rather than nothing.
TEST(ItemsGeneratorTest, GetLevelNamesTenLayoutsAndFallsBackToTheFirst) {
  LevelFixture level;
  struct Case {
    int index;
    std::vector<GenItem> rows;
  };
  const Case cases[] = {
      {0, Level1().GenItemsList},  {1, Level2().GenItemsList},  {2, Level3().GenItemsList},
      {3, Level4().GenItemsList},  {4, Level5().GenItemsList},  {5, Level6().GenItemsList},
      {6, Level7().GenItemsList},  {7, Level8().GenItemsList},  {8, Level9().GenItemsList},
      {9, Level10().GenItemsList}, {10, Level1().GenItemsList}, {-1, Level1().GenItemsList}};
  for (const Case& entry : cases) {
    // Compares the rows by value; the layout GetLevel returns is owned by the caller and dies with
    // this check.
    EXPECT_EQ(level.generator().GetLevel(entry.index)->GenItemsList, entry.rows) << "index " << entry.index;
  }
}

// --- Placement -------------------------------------------------------------------------------

TEST(ItemsGeneratorTest, TheFirstRowsOfLevel1SweepRightToLeftThenAWallStandsInTheLeftLane) {
  LevelFixture level;
  level.Generate();

  const std::vector<engine::GameObject*> placed = level.Placed();
  // Eleven swept ingredients and the wall after them are read by index below.
  ASSERT_GE(placed.size(), 12u);
  for (int k = 0; k < 11; ++k) {
    const engine::GameObject& object = *placed[static_cast<std::size_t>(k)];
    const Ingredient* ingredient = object.GetComponent<Ingredient>();
    ASSERT_NE(ingredient, nullptr) << "item " << k;
    // The sweep divides a width of 3 by 11 units, so k = 0 stands at 1.5 and k = 10 at 1.5 - 30 /
    // 11 = -1.227; the left lane at -1.5 is not reached.
    ExpectAt(object, {1.5f - static_cast<float>(k) * 3.0f / 11.0f, 0, 5.0f + static_cast<float>(k)});
    EXPECT_EQ(ingredient->ItemIndex(), k);
    // The highest index in the group, so one less than the row's 11 units.
    EXPECT_EQ(ingredient->MaxGroupIndex(), 10);
  }
  // The empty unit at z = 16 places nothing; the wall row starts from the left lane.
  const engine::GameObject& wall = *placed[11];
  ASSERT_NE(wall.GetComponent<Wall>(), nullptr);
  ExpectAt(wall, {-1.5f, 0, 17});
  // A row of one unit is a group of its own: index 0, with 0 as the highest index.
  EXPECT_EQ(wall.GetComponent<Wall>()->ItemIndex(), 0);
  EXPECT_EQ(wall.GetComponent<Wall>()->MaxGroupIndex(), 0);
  for (const engine::GameObject* object : placed) {
    EXPECT_EQ(object->transform().parent(), &level.generator().transform());
  }
}

TEST(ItemsGeneratorTest, WallRowsBuildObstaclesAndFinishWallRowsBuildScoreWalls) {
  LevelFixture level;
  level.Generate();

  int obstacles = 0;
  int scoreWalls = 0;
  for (const Wall* wall : level.PlacedOf<Wall>()) {
    // Both kinds carry a Wall component, so the number of children tells them apart: 77 for an
    // obstacle, 133 for a score wall.
    const int bricks = wall->transform().childCount();
    if (bricks == 77) ++obstacles;
    if (bricks == 133) ++scoreWalls;
  }
  int wallRows = 0;
  int finishWallRows = 0;
  for (const GenItem& row : Level1().GenItemsList) {
    wallRows += row.GenItemType == GenItemType::Wall ? row.Count : 0;
    finishWallRows += row.GenItemType == GenItemType::FinishWall ? row.Count : 0;
  }
  EXPECT_EQ(obstacles, wallRows);
  EXPECT_EQ(scoreWalls, finishWallRows);
  // The total catches a wall with some other number of bricks, which neither counter above would
  // have seen.
  EXPECT_EQ(level.PlacedOf<Wall>().size(), static_cast<std::size_t>(wallRows + finishWallRows));
}

// The factor is the Scale of the layout's boss row, which has to reach the placed object.
TEST(ItemsGeneratorTest, TheBossRowScalesTheBossFiveTimes) {
  LevelFixture level;
  level.Generate();

  const Vector3 scale = level.bossReports.front().Boss->transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, 5);
  EXPECT_FLOAT_EQ(scale.y, 5);
  EXPECT_FLOAT_EQ(scale.z, 5);
}

// One row on its own: each unit one z further, x along the row's lane pattern.
struct RowCase {
  GenItemDirection direction;
  // Expected x of each unit; the size of this list is also the row's count.
  std::vector<float> xs;
};

// GoogleTest finds this overload by argument lookup and uses it to show the parameter; without it
// the struct would appear as raw bytes.
void PrintTo(const RowCase& row, std::ostream* out) {
  *out << "direction " << static_cast<int>(row.direction) << " over " << row.xs.size();
}

class RowPatternTest : public testing::TestWithParam<RowCase> {};

// Feeds a single row to the generator without Generate, so no saved level or layout plays a part
// and the first unit stands at z = 5.
TEST_P(RowPatternTest, EachUnitOfARowStandsOneStepFurtherAlongItsPattern) {
  const RowCase& row = GetParam();
  LevelFixture level;
  const int count = static_cast<int>(row.xs.size());

  // The count goes in twice, inside the row and as the second argument, and the two are kept equal
  // here.
  level.generator().GenereteItemByTime(GenItem(GenItemType::Ingredient, row.direction, count), count);

  const std::vector<engine::GameObject*> placed = level.Placed();
  ASSERT_EQ(placed.size(), row.xs.size());
  for (std::size_t k = 0; k < placed.size(); ++k) {
    ExpectAt(*placed[k], {row.xs[k], 0, 5.0f + static_cast<float>(k)});
  }
}

// A sweep divides its width by the count, so the last unit stops one step before the far end. Left
// to right covers 3, and 4 units give steps of 0.75; a sweep to or from the centre covers 1.5, and
// 3 units give steps of 0.5. Forward rows keep their x.
INSTANTIATE_TEST_SUITE_P(Directions, RowPatternTest,
                         testing::Values(RowCase{GenItemDirection::LeftToRight, {-1.5f, -0.75f, 0, 0.75f}},
                                         RowCase{GenItemDirection::RightToLeft, {1.5f, 0.75f, 0, -0.75f}},
                                         RowCase{GenItemDirection::CenterToRight, {0, 0.5f, 1}},
                                         RowCase{GenItemDirection::CenterToLeft, {0, -0.5f, -1}},
                                         RowCase{GenItemDirection::RightToCenter, {1.5f, 1, 0.5f}},
                                         RowCase{GenItemDirection::LeftToCenter, {-1.5f, -1, -0.5f}},
                                         RowCase{GenItemDirection::ForwardLeft, {-1.5f, -1.5f}},
                                         RowCase{GenItemDirection::ForwardRigth, {1.5f, 1.5f}},
                                         RowCase{GenItemDirection::ForwardCenter, {0, 0}},
                                         // A sweep of one unit stands at its start.
                                         RowCase{GenItemDirection::LeftToRight, {-1.5f}},
                                         RowCase{GenItemDirection::RightToLeft, {1.5f}},
                                         RowCase{GenItemDirection::CenterToLeft, {0}}));

TEST(ItemsGeneratorTest, EveryRowStartsFromItsOwnStartWhateverTheRowBeforeEndedAt) {
  LevelFixture level;
  ItemsGenerator& generator = level.generator();

  // A sweep ends at x = 0.75; the straight right row after it still starts in the right lane.
  generator.GenereteItemByTime(GenItem(GenItemType::Ingredient, GenItemDirection::LeftToRight, 4), 4);
  // An empty row has a direction as well. It must move z on without placing anything or shifting
  // the next row's x.
  generator.GenereteItemByTime(GenItem(GenItemType::Empty, GenItemDirection::CenterToLeft, 2), 2);
  generator.GenereteItemByTime(GenItem(GenItemType::Ingredient, GenItemDirection::ForwardRigth, 1), 1);

  const std::vector<engine::GameObject*> placed = level.Placed();
  ASSERT_EQ(placed.size(), 5u);
  // The empty units took z = 9 and 10.
  ExpectAt(*placed[4], {1.5f, 0, 11});
}

// --- Looks and colours -----------------------------------------------------------------------

TEST(ItemsGeneratorTest, AllIngredientsOfALevelShowTheLookOfTheLevelNumberModFifteen) {
  struct Case {
    int level;
    int look;
  };
  // Looks repeat every fifteen levels while layouts repeat every ten, so level 17 shows look 17
  // mod 15 = 2 on layout 8. Level 14 gives the last look before the wrap, and 30 is back at look
  // 0.
  for (const Case entry : {Case{17, 2}, Case{30, 0}, Case{14, 14}}) {
    LevelFixture level;
    level.store().SetInt(PrefsKeys::LEVEL, entry.level);
    level.Generate();

    const std::vector<Ingredient*> ingredients = level.PlacedOf<Ingredient>();
    // With no ingredients the loop below would pass without checking anything.
    ASSERT_FALSE(ingredients.empty());
    for (const Ingredient* ingredient : ingredients) {
      for (std::size_t i = 0; i < ingredient->_objectsList.size(); ++i) {
        // An ASSERT ends the test at the first wrong look, so one mistake is not reported again
        // for each ingredient.
        ASSERT_EQ(ingredient->_objectsList[i]->activeSelf(), static_cast<int>(i) == entry.look)
            << "level " << entry.level << ", look " << i;
      }
    }
  }
}

TEST(ItemsGeneratorTest, BossColoursFollowTheBossesBeatenAndRepeatEveryTen) {
  struct Case {
    int index;
    Color color;
  };
  // Channels run from 0 to 1, so values given in 255ths are divided. Index 10 starts the cycle
  // again with red, and -1 gives red as well.
  const Case cases[] = {{0, {1, 0, 0, 1}},
                        {1, {0, 0, 1, 1}},
                        {2, {185 / 255.0f, 82 / 255.0f, 198 / 255.0f, 1}},
                        {3, {1, 0.92156863f, 0.015686275f, 1}},
                        {4, {0, 1, 0, 1}},
                        {5, {0, 1, 218 / 255.0f, 1}},
                        {6, {1, 146 / 255.0f, 0, 1}},
                        {7, {1, 0, 118 / 255.0f, 1}},
                        {8, {0, 183 / 255.0f, 80 / 255.0f, 1}},
                        {9, {183 / 255.0f, 92 / 255.0f, 0, 1}},
                        {10, {1, 0, 0, 1}},
                        {-1, {1, 0, 0, 1}}};
  LevelFixture level;
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.index);
    ExpectColor(level.generator().GetBossColor(entry.index), entry.color);
  }
}

TEST(ItemsGeneratorTest, ThePlacedBossWearsTheColourOfTheSavedBossLevel) {
  struct Case {
    std::optional<int> bossLevel;
    Color color;
  };
  // The saved count is taken mod ten: 12 gives colour 2, and the largest int, 2147483647, gives
  // colour 7. The smallest int leaves a remainder of -8 in C++ and, like -1, must end at red.
  const Case cases[] = {{std::nullopt, {1, 0, 0, 1}},
                        {12, {185 / 255.0f, 82 / 255.0f, 198 / 255.0f, 1}},
                        {-1, {1, 0, 0, 1}},
                        {4, {0, 1, 0, 1}},
                        {std::numeric_limits<int>::max(), {1, 0, 118 / 255.0f, 1}},
                        {std::numeric_limits<int>::min(), {1, 0, 0, 1}}};
  for (const Case& entry : cases) {
    // The -100 is only a label for the case without a stored key.
    SCOPED_TRACE(entry.bossLevel.value_or(-100));
    LevelFixture level;
    if (entry.bossLevel) level.store().SetInt(PrefsKeys::BOSS_LEVEL, *entry.bossLevel);
    level.Generate();
    ExpectColor(LevelFixture::BodyColor(*level.bossReports.front().Boss), entry.color);
  }
}

// --- The boss report and the fight callback ----------------------------------------------------

TEST(ItemsGeneratorTest, TheBossIsReportedAfterEveryOtherItemAndBeforeItIsColoured) {
  LevelFixture level;
  std::size_t placedAtReport = 0;
  std::optional<Color> colourAtReport;
  // Runs inside Init, so the two variables keep the state of the scene at the moment of the
  // report.
  level.generator().Init([&](ItemsGeneratorBoss boss) {
    placedAtReport = level.Placed().size();
    colourAtReport = LevelFixture::BodyColor(*boss.Boss);
    EXPECT_FLOAT_EQ(boss.PosZ, 248);
  });

  // Equal counts mean that nothing was placed after the report.
  EXPECT_EQ(placedAtReport, level.Placed().size());
  ASSERT_TRUE(colourAtReport.has_value());
  // White is the colour of the boss template, so the boss had not been coloured yet when it was
  // reported.
  ExpectColor(*colourAtReport, Color::white());
  ExpectColor(LevelFixture::BodyColor(*level.PlacedOf<Boss>().front()), {1, 0, 0, 1});
}

TEST(ItemsGeneratorTest, WithoutABossCallbackTheBossIsStillColouredAndCountsItsDeath) {
  LevelFixture level;
  level.store().SetInt(PrefsKeys::BOSS_LEVEL, 1);
  // With an empty callback there is no report to read, so the boss is taken from the placed
  // objects below.
  level.generator().Init({});

  Boss& boss = *level.PlacedOf<Boss>().front();
  // A stored 1 gives colour 1, blue; the death then raises it to 2.
  ExpectColor(LevelFixture::BodyColor(boss), {0, 0, 1, 1});
  boss.Death();
  EXPECT_EQ(level.store().GetInt(PrefsKeys::BOSS_LEVEL), 2);
}

TEST(ItemsGeneratorTest, TheBossCountStopsAtTheLargestIntegerInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Adding one to the largest int would be undefined in C++, so the count stays there. The limit
  // holds at the top end alone: the smallest int still rises by one, and -1 becomes 0.
  for (const auto& [saved, counted] : {std::pair{kMax, kMax}, std::pair{kMin, kMin + 1}, std::pair{-1, 0}}) {
    SCOPED_TRACE(saved);
    LevelFixture level;
    level.store().SetInt(PrefsKeys::BOSS_LEVEL, saved);
    level.Generate();
    level.bossReports.front().Boss->Death();
    EXPECT_EQ(level.store().GetInt(PrefsKeys::BOSS_LEVEL), counted);
  }
}

TEST(ItemsGeneratorTest, EachBossDeathCountsOneMoreBossBeatenAcrossLevelLoads) {
  LevelFixture level;
  level.store().SetInt(PrefsKeys::BOSS_LEVEL, 3);
  level.Generate();
  level.bossReports.front().Boss->Death();
  EXPECT_EQ(level.store().GetInt(PrefsKeys::BOSS_LEVEL), 4);

  // The next level is a fresh load of the scene with a fresh generator.
  level.bossReports.clear();
  level.scene().LoadScene(0);
  // The frame lets the load take place, so that Generate works on the new scene's generator.
  level.game().Frames(1);
  level.Generate();
  // This relies on the cleared list: front() would otherwise still name the boss of the scene that
  // was replaced.
  Boss& next = *level.bossReports.front().Boss;
  // The new boss takes colour 4, green, from the count that the first death stored.
  ExpectColor(LevelFixture::BodyColor(next), {0, 1, 0, 1});
  next.Death();
  EXPECT_EQ(level.store().GetInt(PrefsKeys::BOSS_LEVEL), 5);
}

}  // namespace
}  // namespace game
