/*
 * Checks how transforms combine poses down a hierarchy, keep or change them when moved to another
 * parent, and tell others that they changed. A test builds a few objects in the fixture's scene,
 * sets a pose through local or world coordinates and reads it back, often through the other of the
 * two. The later tests cover three ways of noticing a change: a flag on each transform, a log
 * filled by watched transforms, and a counter on the parent. The flag has to be cleared before the
 * log can take a further entry, while the counter goes on regardless of it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "support/SceneFixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using testing_support::SceneFixture;

namespace {

// Compares each component on its own with an absolute tolerance, since turned and scaled poses
// carry rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// GoogleTest builds a new instance for each test, so each starts with its own scene; the count of
// root objects below depends on that.
class TransformTest : public ::testing::Test {
 protected:
  SceneFixture fixture;
  // Without a parent the object becomes a root of the scene. The scene takes a transform as the
  // parent, so the null case has to be handled before asking the object for its own.
  GameObject& Make(const char* name, GameObject* parent = nullptr) {
    return fixture.scene().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
};

}  // namespace

TEST_F(TransformTest, WorldPoseComposesPositionRotationAndScaleOfParents) {
  GameObject& parent = Make("parent");
  parent.transform().SetLocalPosition({1, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = Make("child", &parent);
  child.transform().SetLocalPosition({0, 0, 1});
  // Local forward of a parent turned 90 degrees about y is world +x; the scale doubles it.
  ExpectNear(child.transform().position(), {3, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  // Setting a world position works back through the parent: (1, 4, 0) is (0, 4, 0) away from it,
  // the turn about y leaves that as it is, and the scale of 2 halves it to (0, 2, 0).
  child.transform().SetPosition({1, 4, 0});
  ExpectNear(child.transform().localPosition(), {0, 2, 0});
  EXPECT_NEAR(child.transform().eulerAngles().y, 90, 1e-3);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  GameObject& a = Make("a");
  a.transform().SetPosition({5, 0, 0});
  GameObject& b = Make("b");
  b.transform().SetPosition({0, 0, 7});
  GameObject& item = Make("item", &a);
  item.transform().SetLocalPosition({1, 0, 0});
  // By default the world pose is kept and the local one is worked out anew: 5 + 1 = 6 in the
  // world, and (6, 0, 0) - (0, 0, 7) = (6, 0, -7) under b.
  item.transform().SetParent(&b.transform());
  ExpectNear(item.transform().position(), {6, 0, 0});
  ExpectNear(item.transform().localPosition(), {6, 0, -7});
  // With false, the local numbers stay and the object jumps in the world instead.
  item.transform().SetParent(&a.transform(), false);
  ExpectNear(item.transform().localPosition(), {6, 0, -7});
  item.transform().SetParent(nullptr);
  EXPECT_EQ(item.transform().parent(), nullptr);
  // The item has become a root beside a and b.
  EXPECT_EQ(fixture.scene().RootObjects().size(), 3u);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
  GameObject& shelf = Make("shelf");
  shelf.SetActive(false);
  GameObject& item = Make("item");
  item.transform().SetParent(&shelf.transform());
  // Only the state in the hierarchy follows the new parent; the object's own switch stays on.
  EXPECT_TRUE(item.activeSelf());
  EXPECT_FALSE(item.activeInHierarchy());
}

TEST_F(TransformTest, RotateTurnsAboutLocalAxes) {
  GameObject& knife = Make("knife");
  knife.transform().SetLocalEulerAngles({0, 90, 0});
  // Eighteen turns of 5 degrees add up to 90. After the first turn the local z axis lies along
  // world x, so turning about world z instead would fail the checks.
  for (int i = 0; i < 18; ++i) knife.transform().Rotate({0, 0, 5});
  // Ninety degrees about its own forward (world +x) takes its up to world -z... or +z by handedness:
  // left-handed, a positive turn about forward moves up toward -right, here world +z.
  ExpectNear(knife.transform().up(), Quaternion::AngleAxis(90, {1, 0, 0}) * Vector3{0, 1, 0});
  ExpectNear(knife.transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, RotateAroundMovesAndTurnsTheObject) {
  GameObject& camera = Make("camera");
  camera.transform().SetPosition({0, 0, -10});
  // A positive turn about y takes +z to +x, and so -z to -x. The facing turns with the position,
  // so the camera still looks at the pivot.
  camera.transform().RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  ExpectNear(camera.transform().position(), {-10, 0, 0});
  ExpectNear(camera.transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAndKeepsUpNearWorldUp) {
  GameObject& camera = Make("camera");
  camera.transform().SetPosition({0, 5, -5});
  camera.transform().LookAt({0, 0, 0});
  // The way to the target is (0, -5, 5), which has length 5 * sqrt(2), so each part becomes
  // sqrt(0.5) in size.
  const float h = std::sqrt(0.5f);
  ExpectNear(camera.transform().forward(), {0, -h, h});
  ExpectNear(camera.transform().right(), {1, 0, 0});
  EXPECT_GT(camera.transform().up().y, 0);
}

// The order goes from a b c to b c a, then to c b a, and last to c a b. An index past the end,
// such as 99, means the last place.
TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  GameObject& canvas = Make("canvas");
  GameObject& a = Make("a", &canvas);
  GameObject& b = Make("b", &canvas);
  GameObject& c = Make("c", &canvas);
  a.transform().SetAsLastSibling();
  EXPECT_EQ(&canvas.transform().GetChild(0).gameObject(), &b);
  EXPECT_EQ(&canvas.transform().GetChild(2).gameObject(), &a);
  c.transform().SetAsFirstSibling();
  EXPECT_EQ(c.transform().GetSiblingIndex(), 0);
  EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
  b.transform().SetSiblingIndex(99);
  EXPECT_EQ(b.transform().GetSiblingIndex(), 2);
}

// The call is refused without an error and both parent links stay as they were, because a loop
// would leave the hierarchy without a root.
TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
  GameObject& top = Make("top");
  GameObject& below = Make("below", &top);
  top.transform().SetParent(&below.transform());
  EXPECT_EQ(top.transform().parent(), nullptr);
  EXPECT_EQ(below.transform().parent(), &top.transform());
}

TEST_F(TransformTest, MovingAnObjectFlagsItAndItsDescendantsAsChanged) {
  GameObject& runner = Make("runner");
  GameObject& knife = Make("knife", &runner);
  GameObject& other = Make("other");
  // Clears all three first, so that a flag found set below can only come from the move.
  for (GameObject* object : {&runner, &knife, &other}) object->transform().SetHasChanged(false);
  runner.transform().Translate({0, 0, 0.1f});
  EXPECT_TRUE(runner.transform().hasChanged());
  EXPECT_TRUE(knife.transform().hasChanged());
  EXPECT_FALSE(other.transform().hasChanged());
  knife.transform().SetHasChanged(false);
  // Changing the parent counts as a change even though the world pose is kept.
  knife.transform().SetParent(&other.transform());
  EXPECT_TRUE(knife.transform().hasChanged());
}

// A move cannot stop at the first descendant whose flag is already set, since a cleared one may
// lie below it. Brick's flag is not cleared before the first move, yet chip beneath it must still
// be told.
TEST_F(TransformTest, AMoveReachesAClearedFlagBelowFlagsThatAreStillSet) {
  GameObject& level = Make("level");
  GameObject& wall = Make("wall", &level);
  GameObject& brick = Make("brick", &wall);
  GameObject& chip = Make("chip", &brick);
  engine::Transform::ChangeLog log;
  chip.transform().SetHasChanged(false);
  chip.transform().WatchChanges(&log, 3);
  wall.transform().Translate({1, 0, 0});
  EXPECT_TRUE(chip.transform().hasChanged());
  chip.transform().SetHasChanged(false);
  brick.transform().SetHasChanged(false);
  level.transform().Translate({1, 0, 0});
  EXPECT_TRUE(brick.transform().hasChanged());
  EXPECT_TRUE(chip.transform().hasChanged());
  // Only chip is watched, and it was cleared before each of the two moves, so it logs twice; brick
  // adds nothing.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TransformTest, AWatchedTransformLogsItsFirstChangeAfterEachClear) {
  GameObject& wall = Make("wall");
  GameObject& brick = Make("brick", &wall);
  engine::Transform::ChangeLog log;
  brick.transform().SetHasChanged(false);
  brick.transform().WatchChanges(&log, 7);
  // Starting to watch logs nothing by itself.
  EXPECT_TRUE(log.empty());
  wall.transform().Translate({1, 0, 0});
  // The flag is still set from the parent's move, so this second move adds no entry.
  brick.transform().Translate({0, 1, 0});
  ASSERT_EQ(log.size(), 1u) << "moved twice, told once";
  // An entry pairs the number given to WatchChanges with the transform that changed.
  EXPECT_EQ(log.front(), std::make_pair(7u, &brick.transform()));
  // Cleared again so that the silence below comes from ending the watch and not from a flag left
  // set.
  brick.transform().SetHasChanged(false);
  brick.transform().WatchChanges(nullptr, 0);
  brick.transform().Translate({0, 1, 0});
  EXPECT_EQ(log.size(), 1u) << "no longer watched";
}

// Each local change of a child counts on its parent, whoever reads the change flags; the
// grandchildren and the parent's own moves do not.
TEST_F(TransformTest, AParentCountsTheChangesOfItsChildrenAndWhoTheyAre) {
  GameObject& wall = Make("wall");
  GameObject& brick = Make("brick", &wall);
  GameObject& chip = Make("chip", &brick);
  GameObject& other = Make("other");
  // Returns how far the wall's counter rose during the change. The unsigned difference stays right
  // even if the counter wraps round.
  const auto counted = [&wall](const std::function<void()>& change) {
    const std::uint32_t before = wall.transform().childrenChanges();
    change();
    return wall.transform().childrenChanges() - before;
  };
  EXPECT_EQ(counted([&] { brick.transform().SetLocalPosition({1, 0, 0}); }), 1u);
  EXPECT_EQ(counted([&] { brick.transform().SetLocalScale({2, 2, 2}); }), 1u);
  EXPECT_EQ(counted([&] { brick.transform().SetLocalEulerAngles({0, 30, 0}); }), 1u);
  // Position and rotation set in one call count as one change.
  EXPECT_EQ(counted([&] { brick.transform().SetPositionAndRotation({3, 0, 0}, Quaternion::Identity()); }), 1u);
  EXPECT_EQ(counted([&] { chip.transform().SetLocalPosition({1, 0, 0}); }), 0u);
  EXPECT_EQ(counted([&] { wall.transform().SetLocalPosition({0, 0, 5}); }), 0u);
  // Leaving and joining a parent may count more than once, so only a lower bound is asked for.
  EXPECT_GE(counted([&] { brick.transform().SetParent(&other.transform()); }), 1u);
  EXPECT_GE(counted([&] { brick.transform().SetParent(&wall.transform()); }), 1u);
}
