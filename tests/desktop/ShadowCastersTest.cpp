// Which drawn things cast a blob shadow, where it falls and how wide and dark it is.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/sdl/render/ShadowCasters.h"
#include "app/sdl/render/WorldPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Full sizes, so the halves are 0.25, 0.07 and 0.125: a brick centred at y 0.07 stands on y 0.
constexpr Vector3 kBrick{0.5f, 0.14f, 0.25f};

// A brick in the given wall's group. A resting one is kinematic and shares its wall's shadow; one
// that isn't kinematic counts as flying and is judged by itself.
GameObject& AddBrick(engine::Scene& scene, engine::Transform* wall, Vector3 at, bool resting) {
  GameObject& brick = scene.CreateObject("brick", wall);
  brick.transform().SetPosition(at);
  brick.transform().SetLocalScale(kBrick);
  brick.AddComponent<engine::MeshRenderer>();
  brick.AddComponent<engine::Rigidbody>().SetIsKinematic(resting);
  return brick;
}

// A blob seen from above: its centre and half extents on the road, margins included.
struct Expected {
  float x;
  float z;
  float halfX;
  float halfZ;
};

// The name becomes part of the test's name, so it must be unique and made only of letters and
// digits. The blobs are listed in the order the casters give them.
struct CasterCase {
  const char* name;
  std::function<void(engine::Scene&)> build;
  std::vector<Expected> blobs;
};

class ShadowCastersTest : public ::testing::TestWithParam<CasterCase> {};

// Builds the case's scene, feeds each registered renderer with its world pose to the casters and
// compares the blobs index by index, so their order counts too.
TEST_P(ShadowCastersTest, CastsTheBlobsOfWhatItIsShown) {
  testing_support::SceneFixture fixture;
  GetParam().build(fixture.scene());
  app::ShadowCasters casters;
  // In the renderer's order, which is the order they were made in.
  for (const engine::MeshRenderer* renderer : engine::RenderRegistry::Of(fixture.scene()).renderers()) {
    casters.AddRenderer(*renderer, app::WorldPose::Of(renderer->transform()));
  }
  const std::vector<app::ShadowBlob>& blobs = casters.Blobs();
  // Fatal on a mismatch, since the loop indexes the expected list by the actual count.
  ASSERT_EQ(blobs.size(), GetParam().blobs.size());
  for (std::size_t i = 0; i < blobs.size(); ++i) {
    const Expected& expected = GetParam().blobs[i];
    EXPECT_NEAR(blobs[i].centre.x, expected.x, 1e-4f);
    EXPECT_NEAR(blobs[i].centre.z, expected.z, 1e-4f);
    EXPECT_NEAR(blobs[i].halfSize.x, expected.halfX, 1e-4f);
    // The blob's half size has two components; its y is the extent along the world's z.
    EXPECT_NEAR(blobs[i].halfSize.y, expected.halfZ, 1e-4f);
    EXPECT_GT(blobs[i].darkness, 0);
    EXPECT_NEAR(blobs[i].centre.y, 0.02f, 1e-4f) << "shadows lie on the road";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casters, ShadowCastersTest,
    ::testing::Values(
        // Two rows of a wall in running bond: one shadow round the whole foot, a little wider.
        CasterCase{"AWallOfRestingBricksCastsOneShadowRoundItsFoot",
                   [](engine::Scene& scene) {
                     engine::Transform& wall = scene.CreateObject("wall").transform();
                     AddBrick(scene, &wall, {-0.25f, 0.07f, 10}, true);
                     AddBrick(scene, &wall, {0.25f, 0.07f, 10}, true);
                     // This upper brick spans x 0.25 to 0.75 and the lower two -0.5 to 0.5, so
                     // together they run from -0.5 to 0.75: centre 0.125, half 0.625. The shadow
                     // adds 0.15 in x and 0.35 in z to the half sizes.
                     AddBrick(scene, &wall, {0.5f, 0.21f, 10}, true);
                   },
                   {{0.125f, 10, 0.625f + 0.15f, 0.125f + 0.35f}}},
        CasterCase{"TwoWallsCastTwoShadowsEvenWithTheirBricksInterleaved",
                   [](engine::Scene& scene) {
                     engine::Transform& root = scene.CreateObject("walls").transform();
                     engine::Transform& near = scene.CreateObject("near", &root).transform();
                     engine::Transform& far = scene.CreateObject("far", &root).transform();
                     AddBrick(scene, &near, {0, 0.07f, 5}, true);
                     AddBrick(scene, &far, {0, 0.07f, 20}, true);
                     // Joins the first near brick although a far one came between. The pair spans
                     // x -0.25 to 1.25, giving centre 0.5 and half 0.75, with the gap between them
                     // covered as well.
                     AddBrick(scene, &near, {1, 0.07f, 5}, true);
                   },
                   {{0, 20, 0.25f + 0.15f, 0.125f + 0.35f}, {0.5f, 5, 0.75f + 0.15f, 0.125f + 0.35f}}},
        // A brick in flight: its own round shadow straight under it, wider the higher it flies.
        CasterCase{"ABrickInFlightCastsItsOwnShadowUnderIt",
                   [](engine::Scene& scene) {
                     engine::Transform& wall = scene.CreateObject("wall").transform();
                     // Round, so both halves start from the brick's longer half, 0.25; at height 1
                     // they have grown by 0.1.
                     AddBrick(scene, &wall, {1, 1, 12}, false);
                   },
                   {{1, 12, 0.25f + 0.1f, 0.25f + 0.1f}}},
        CasterCase{"NothingFallsBesideTheRoadHighAboveItOrBelowIt",
                   [](engine::Scene& scene) {
                     engine::Transform& wall = scene.CreateObject("wall").transform();
                     // The three bricks fail in turn by x 4, by height 6 and by height -2; at x 1
                     // and height 1 the brick of the case above does cast.
                     AddBrick(scene, &wall, {4, 1, 12}, false);
                     AddBrick(scene, &wall, {0, 6, 12}, false);
                     AddBrick(scene, &wall, {0, -2, 12}, false);
                   },
                   {}},
        CasterCase{"ABoxWithoutABodyOrWithoutShadowCastsNone",
                   [](engine::Scene& scene) {
                     GameObject& root = scene.CreateObject("props");
                     // No Rigidbody here, and no ground shadow radius either.
                     scene.CreateObject("box", &root.transform()).AddComponent<engine::MeshRenderer>();
                     // Moving and low over the road, so only the cleared castShadow keeps this one
                     // from casting.
                     AddBrick(scene, &root.transform(), {0, 1, 3}, false)
                         .GetComponent<engine::MeshRenderer>()
                         ->castShadow = false;
                   },
                   {}}),
    [](const ::testing::TestParamInfo<CasterCase>& info) { return info.param.name; });

// A cup on the table beside the road: its shadow lies on the table under it, off the road.
TEST(ShadowCastersGroundedTest, APropCastsItsShadowUnderItselfOnTheGroundItsGroupStandsOn) {
  testing_support::SceneFixture fixture;
  GameObject& prop = fixture.scene().CreateObject("cup");
  prop.transform().SetPosition({6, -0.25f, 30});
  // The scale carries into the cup's offset and radius: x is 6 + 0.4 * 2 = 6.8 and the half size
  // 0.8 * 2 = 1.6.
  prop.transform().SetLocalScale({2, 2, 2});
  GameObject& cup = fixture.scene().CreateObject("cup body", &prop.transform());
  cup.transform().SetLocalPosition({0.4f, 0.5f, 0});
  cup.AddComponent<engine::MeshRenderer>().groundShadowRadius = 0.8f;
  // Has no ground shadow radius set, so the two renderers give one blob.
  fixture.scene().CreateObject("handle", &prop.transform()).AddComponent<engine::MeshRenderer>();

  app::ShadowCasters casters;
  for (const engine::MeshRenderer* renderer : engine::RenderRegistry::Of(fixture.scene()).renderers()) {
    casters.AddRenderer(*renderer, app::WorldPose::Of(renderer->transform()));
  }
  ASSERT_EQ(casters.Blobs().size(), 1u);
  const app::ShadowBlob& blob = casters.Blobs()[0];
  EXPECT_NEAR(blob.centre.x, 6.8f, 1e-4f);
  // The group's own height of -0.25 plus the 0.02 lift, not the cup body's height, which is -0.25
  // + 0.5 * 2 = 0.75.
  EXPECT_NEAR(blob.centre.y, -0.23f, 1e-4f);
  EXPECT_NEAR(blob.centre.z, 30, 1e-4f);
  EXPECT_NEAR(blob.halfSize.x, 1.6f, 1e-4f);
  EXPECT_NEAR(blob.halfSize.y, 1.6f, 1e-4f);
  EXPECT_GT(blob.darkness, 0);
}

TEST(ShadowCastersStandingTest, StandingCastersShadowOnlyOnTheRoadAndClearingForgetsThem) {
  app::ShadowCasters casters;
  // On the road at x 1, so it is kept with its half size and darkness as given; the next, at x 6,
  // lies beside the road and is dropped.
  casters.AddStanding({1, 0, 7}, 0.5f, 0.6f);
  casters.AddStanding({6, 0, 7}, 0.5f, 0.6f);
  ASSERT_EQ(casters.Blobs().size(), 1u);
  EXPECT_FLOAT_EQ(casters.Blobs()[0].darkness, 0.6f);
  EXPECT_FLOAT_EQ(casters.Blobs()[0].halfSize.x, 0.5f);
  casters.Clear();
  EXPECT_TRUE(casters.Blobs().empty());
}

}  // namespace
