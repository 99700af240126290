/*
 * Checks how walls are laid out, what they are made of, how they explode and what removes their
 * bricks, and that a gate's colour stays its own. The wall tests build walls through LevelFixture
 * and reach the bricks as children of the wall's transform, in the order they were laid. Explosion
 * tests call Explode directly and then run frames so that physics can act. The removal test moves
 * a tagged trigger through a standing wall instead, and the gate test uses a plain SceneFixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/walls/WallTrigger.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

using engine::Vector3;
using testing_support::LevelFixture;

// Allows for float rounding in the summed positions; the gaps between bricks are far larger.
constexpr float kTolerance = 1e-4f;

// Reads the children afresh at each call, so it returns the bricks still attached at that moment.
// The pointers go stale once a brick is destroyed.
std::vector<Brick*> BricksOf(const Wall& wall) {
  std::vector<Brick*> bricks;
  const engine::Transform& parent = wall.transform();
  for (int i = 0; i < parent.childCount(); ++i)
    bricks.push_back(parent.GetChild(i).gameObject().GetComponent<Brick>());
  return bricks;
}

BrickTrigger& TriggerOf(const Brick& brick) { return *brick._brickTrigger; }

// Returns the shared pointer itself, so tests can compare which material object a brick holds and
// not just its looks.
const std::shared_ptr<engine::Material>& MaterialOf(const Brick& brick) {
  return TriggerOf(brick).GetComponent<engine::MeshRenderer>()->sharedMaterial();
}

// --- The grid ----------------------------------------------------------------------------------

std::vector<float> Steps(float first, int count) {
  std::vector<float> xs;
  // Multiplying by the index avoids piling up rounding errors. Steps(-2.3f, 10) runs from -2.3 to
  // -2.3 + 9 * 0.51 = 2.29.
  for (int i = 0; i < count; ++i) xs.push_back(first + 0.51f * static_cast<float>(i));
  return xs;
}

// Expected x positions of one even and one odd row, counted from row 0 at the bottom. In the wide
// walls odd rows hold one brick fewer and start 0.26 further in, which makes the running bond.
struct GridCase {
  const char* name;
  WallType type;
  int horizontal;
  int vertical;
  std::vector<float> evenRowXs;
  std::vector<float> oddRowXs;
};

void PrintTo(const GridCase& grid, std::ostream* out) { *out << grid.name; }

class WallGridTest : public testing::TestWithParam<GridCase> {};

// Walks the expected grid and the real bricks together, with next as the index of the brick due.
// That checks the order of laying as well as the places.
TEST_P(WallGridTest, BricksAreLaidRowByRowInARunningBond) {
  const GridCase& grid = GetParam();
  LevelFixture level;
  Wall& wall = level.BuildWall(grid.type, grid.horizontal, grid.vertical);

  const std::vector<Brick*> bricks = BricksOf(wall);
  std::size_t next = 0;
  for (int row = 0; row < grid.vertical; ++row) {
    const std::vector<float>& xs = row % 2 == 0 ? grid.evenRowXs : grid.oddRowXs;
    for (const float x : xs) {
      // An assertion and not an expectation, because the next line would index past the end.
      ASSERT_LT(next, bricks.size()) << "row " << row;
      const Vector3 position = bricks[next]->transform().localPosition();
      EXPECT_NEAR(position.x, x, kTolerance) << "row " << row;
      EXPECT_NEAR(position.y, 0.065f + 0.14f * static_cast<float>(row), kTolerance) << "row " << row;
      // Depth is checked as a range: a brick may sit up to 0.015 before or behind the wall's
      // plane.
      EXPECT_LE(std::abs(position.z), 0.015f + kTolerance);
      ++next;
    }
  }
  // No brick may be left over. The six-wide wall has 7 even rows of 6 and 7 odd rows of 5, so 77.
  EXPECT_EQ(next, bricks.size());
}

// The one-wide wall has empty odd rows, so its bricks stand in every second row, 7 in all.
INSTANTIATE_TEST_SUITE_P(Walls, WallGridTest,
                         testing::Values(GridCase{"Obstacle",
                                                  WallType::Simple,
                                                  6,
                                                  14,
                                                  {-1.28f, -0.77f, -0.26f, 0.25f, 0.76f, 1.27f},
                                                  {-1.02f, -0.51f, 0, 0.51f, 1.02f}},
                                         GridCase{"Score", WallType::FinishScore, 10, 14, Steps(-2.3f, 10),
                                                  Steps(-2.04f, 9)},
                                         GridCase{"OneWide", WallType::Simple, 1, 14, {0.25f}, {}}),
                         [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST(WallTest, AWallIsBuiltOfItsOwnBricksFromBothTemplatesWithSharedMaterialsOfItsType) {
  struct Case {
    WallType type;
    int horizontal;
    std::size_t bricks;
  };
  for (const Case entry : {Case{WallType::Simple, 6, 77}, Case{WallType::FinishScore, 10, 133}}) {
    LevelFixture level;
    // Each wall type draws on its own material list, so a brick with the other type's material
    // fails the search below.
    const auto& allowed = entry.type == WallType::Simple ? level.simpleMaterials : level.scoreMaterials;
    Wall& wall = level.BuildWall(entry.type, entry.horizontal, 14);

    const std::vector<Brick*> bricks = BricksOf(wall);
    ASSERT_EQ(bricks.size(), entry.bricks);
    std::set<const engine::Material*> materials;
    std::set<std::string> templates;
    for (const Brick* brick : bricks) {
      EXPECT_EQ(brick->Wall(), &wall);
      EXPECT_EQ(TriggerOf(*brick).Brick(), brick);
      EXPECT_TRUE(TriggerOf(*brick).gameObject().CompareTag("BrickTrigger"));
      EXPECT_TRUE(TriggerOf(*brick).Rigidbody()->isKinematic());
      // The very material of the list: bricks share it, none has a copy of its own.
      const auto& material = MaterialOf(*brick);
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), material), allowed.end());
      materials.insert(material.get());
      templates.insert(brick->gameObject().name());
    }
    // Together with the membership check above, equal sizes mean that no material of the list went
    // unused.
    EXPECT_EQ(materials.size(), allowed.size());
    EXPECT_EQ(templates, (std::set<std::string>{"Brick A", "Brick B"}));
  }
}

// --- The explosion -----------------------------------------------------------------------------

// One physics step after the touch of the bottom-left brick, once or twice.
std::vector<Vector3> VelocitiesAfterTouches(int touches) {
  // Each call builds its own level, so the runs with one and two touches start from the same
  // state.
  LevelFixture level;
  Wall& wall = level.BuildWall(WallType::Simple, 6, 14);
  Brick& touched = *BricksOf(wall).front();
  for (int i = 0; i < touches; ++i) wall.Explode(touched);
  level.game().Frames(2);
  std::vector<Vector3> velocities;
  for (const Brick* brick : BricksOf(wall)) velocities.push_back(TriggerOf(*brick).Rigidbody()->velocity());
  return velocities;
}

TEST(WallExplosionTest, EveryBrickIsFreedUntaggedAndFlungAwayFromJustBeforeTheTouchedBrick) {
  LevelFixture level;
  Wall& wall = level.BuildWall(WallType::Simple, 6, 14);
  const std::vector<Brick*> bricks = BricksOf(wall);
  Brick& touched = *bricks.front();
  // Taken before the explosion, because the touched brick moves too.
  const float touchedX = touched.transform().position().x;

  wall.Explode(touched);
  // Checked before any frame runs: the tag and the kinematic flag must change within Explode
  // itself.
  for (const Brick* brick : bricks) {
    EXPECT_TRUE(TriggerOf(*brick).gameObject().CompareTag("Untagged"));
    EXPECT_FALSE(TriggerOf(*brick).Rigidbody()->isKinematic());
  }
  level.game().Frames(2);

  for (const Brick* brick : bricks) {
    const Vector3 velocity = TriggerOf(*brick).Rigidbody()->velocity();
    // The centre lies one unit before the wall, so everything flies away from the runner.
    EXPECT_GT(velocity.z, 0.5f);
    const float dx = brick->transform().position().x - touchedX;
    // Bricks in the touched column have almost no sideways direction, so they are skipped. The
    // nearest other column starts 0.26 away, well above 0.1.
    if (std::abs(dx) > 0.1f) {
      EXPECT_GT(velocity.x * dx, 0) << "brick at dx " << dx;
    }
  }
}

TEST(WallExplosionTest, ASecondTouchOfTheSameWallDoesNothing) {
  const std::vector<Vector3> once = VelocitiesAfterTouches(1);
  const std::vector<Vector3> twice = VelocitiesAfterTouches(2);

  ASSERT_EQ(once.size(), twice.size());
  for (std::size_t i = 0; i < once.size(); ++i) {
    // Exact equality is intended: a second push, however small, would show in the velocities.
    EXPECT_EQ(twice[i], once[i]) << "brick " << i;
  }
}

TEST(WallExplosionTest, FallenBricksVanishAtTheRemoverWhileAStandingWallStays) {
  LevelFixture level;
  Wall& exploded = level.BuildWall(WallType::Simple, 6, 14);
  Wall& standing = level.BuildWall(WallType::Simple, 6, 14);
  // Moves the second wall 20 units away, since both are built in the same place and the blast
  // could reach it.
  standing.transform().SetPosition({0, 0, 20});

  // Index 40 lies in row 7: rows 0 to 6 hold 39 bricks, so this is the second brick of that row,
  // inside the wall and not at its edge.
  exploded.Explode(*BricksOf(exploded)[40]);
  level.game().RunFor(4);

  EXPECT_EQ(exploded.transform().childCount(), 0);
  EXPECT_EQ(standing.transform().childCount(), 77);
}

// A trigger swept through a standing wall touches every brick: only the remover takes them.
TEST(BrickTriggerTest, OnlyTheRemoverBelowTheRoadTakesABrickAway) {
  struct Case {
    const char* tag;
    int bricksLeft;
  };
  for (const Case entry : {Case{"Player", 77}, Case{"BottomDestroyer", 0}}) {
    SCOPED_TRACE(entry.tag);
    LevelFixture level;
    Wall& wall = level.BuildWall(WallType::Simple, 6, 14);
    engine::GameObject& sweeper = level.scene().CreateObject("Sweeper");
    sweeper.SetTag(entry.tag);
    // Starts at z -3 and moves 30 times 0.2 to z 3, passing through the wall. The box is wider and
    // higher than the wall, so no brick is missed.
    sweeper.transform().SetPosition({0, 1, -3});
    sweeper.AddComponent<engine::BoxCollider>().SetSize({8, 4, 1});
    sweeper.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // Kinematic, so gravity does not pull it off the path set by the Translate calls.
    sweeper.AddComponent<engine::Rigidbody>().SetIsKinematic(true);

    for (int step = 0; step < 30; ++step) {
      sweeper.transform().Translate({0, 0, 0.2f});
      // A frame after each small move lets physics see the positions in between; a single jump
      // could pass the wall without touching it.
      level.game().Frames(1);
    }

    EXPECT_EQ(wall.transform().childCount(), entry.bricksLeft);
  }
}

// --- The gate colour ---------------------------------------------------------------------------

TEST(WallTriggerTest, AGateIsColouredThroughAMaterialOfItsOwn) {
  // Both gates start with this one material, so a colour written straight into it would show on
  // the second gate as well.
  auto shared = std::make_shared<engine::Material>(engine::Color::white());
  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
  testing_support::SceneFixture game([&](engine::Scene& scene) {
    for (engine::GameObject** gate : {&first, &second}) {
      *gate = &scene.CreateObject("Gate");
      (*gate)->AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box, shared);
      (*gate)->AddComponent<WallTrigger>();
    }
  });

  first->GetComponent<WallTrigger>()->SetColor(engine::Color::blue());

  EXPECT_EQ(first->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color, engine::Color::blue());
  EXPECT_EQ(second->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color, engine::Color::white());
  // The original is checked too, since later users of the same material would inherit a change.
  EXPECT_EQ(shared->color, engine::Color::white());
}

}  // namespace
}  // namespace game
