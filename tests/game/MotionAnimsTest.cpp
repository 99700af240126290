/*
 * Checks four motion components in small scenes built by a SceneFixture, comparing the transform
 * with positions and rotations worked out by hand. Settings are filled in while the scene is being
 * built, and the start and stop methods are then called between runs of frames. Moves and swings
 * are measured against elapsed game time, rotation against counted physics ticks, and shaking,
 * which is random, against a radius around the rest position. The helper classes keep a plain
 * pointer to a component that lives in their fixture's scene, so that pointer is good only as long
 * as the helper is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/anim/MoveAnim.h"
#include "game/anim/PingPongAnim.h"
#include "game/anim/RotationAnim.h"
#include "game/anim/ShakeAnim.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;
using testing_support::SceneFixture;

// A scene with one object carrying one T, set up by the scene data before the load.
template <class T>
class OneAnimatedObject {
 public:
  using SetUp = std::function<void(engine::GameObject&, T&)>;

  // The scene callback adds the component before it runs setUp, so setUp can change its fields
  // ahead of the load. setUp is captured by value because the parameter ends with the constructor.
  // An empty one is skipped, which leaves the component with its defaults.
  explicit OneAnimatedObject(SetUp setUp = {})
      : fixture_([this, setUp](engine::Scene& scene) {
          engine::GameObject& object = scene.CreateObject("animated");
          anim_ = &object.AddComponent<T>();
          if (setUp) setUp(object, *anim_);
        }) {}

  T& anim() { return *anim_; }
  engine::Transform& transform() { return anim_->transform(); }
  SceneFixture& fixture() { return fixture_; }

 private:
  // Has to stay above fixture_: members are initialised in order of declaration, and this null
  // would otherwise overwrite the pointer that the scene callback stores while the fixture is
  // being built.
  T* anim_ = nullptr;
  SceneFixture fixture_;
};

// Sits on the same object as the component under test, so a test can ask how many physics ticks
// have passed instead of assuming a number for a given count of frames.
class PhysicsTickCounter : public engine::Behaviour<PhysicsTickCounter> {
 public:
  int ticks = 0;

 private:
  void FixedUpdate() override { ++ticks; }
};

// --- MoveAnim -------------------------------------------------------------------------------

constexpr float kFinishSpeed = 0.25f;
// How far the finish target travels in one frame of 1/60 s, with room for rounding.
constexpr float kFrameTravel = kFinishSpeed / 60.0f + 1e-4f;

// The finish target's run across the road at z = 10.
OneAnimatedObject<MoveAnim> FinishTarget() {
  // The two ends are 3 units apart, so at 0.25 units per second one crossing takes 12 s and the
  // way there and back 24 s. The object is returned as a temporary and built straight in the
  // caller's variable, which keeps the captured this pointing at the final object.
  return OneAnimatedObject<MoveAnim>([](engine::GameObject&, MoveAnim& anim) {
    anim.startPos = {1.5f, 0, 10};
    anim.endPos = {-1.5f, 0, 10};
  });
}

TEST(MoveAnimTest, RunsAcrossAndBackAtItsSpeedFromTheMomentItStarts) {
  OneAnimatedObject<MoveAnim> target = FinishTarget();
  // A start later than the scene's own start: the run counts from StartAnim.
  target.fixture().Frames(60);
  target.anim().StartAnim();

  struct Point {
    int frames;  // after the start, frames of 1/60 s
    float x;
  };
  // Traced by hand: 180 frames are 3 s, or 0.75 units, so x = 1.5 - 0.75 = 0.75. After 720 frames,
  // 12 s, the target is at the far end, and after 1440 it is back at the start.
  const Point points[] = {{1, 1.5f}, {180, 0.75f}, {360, 0}, {720, -1.5f}, {1080, 0}, {1440, 1.5f}};
  int done = 0;
  for (const Point& point : points) {
    SCOPED_TRACE(testing::Message() << point.frames / 60.0 << " s after the start");
    // The table counts frames from the start, so only the difference is run, for example 180 - 1 =
    // 179 for the second point.
    target.fixture().Frames(point.frames - done);
    done = point.frames;
    const Vector3 position = target.transform().localPosition();
    EXPECT_NEAR(position.x, point.x, kFrameTravel);
    EXPECT_EQ(position.y, 0);
    EXPECT_NEAR(position.z, 10, 1e-5f);
  }
}

TEST(MoveAnimTest, StartingAgainJumpsBackToTheStart) {
  OneAnimatedObject<MoveAnim> target = FinishTarget();
  target.anim().StartAnim();
  // After 6 s the target is in the middle of the road. A restart that went on from there would
  // still be near 0 one frame later, not near 1.5.
  target.fixture().RunFor(6);
  ASSERT_NEAR(target.transform().localPosition().x, 0, kFrameTravel);

  target.anim().StartAnim();
  target.fixture().Frames(1);

  EXPECT_NEAR(target.transform().localPosition().x, 1.5f, kFrameTravel);
}

TEST(MoveAnimTest, FollowsGameTimeSoTheTimeScaleSlowsIt) {
  OneAnimatedObject<MoveAnim> target = FinishTarget();
  // At a tenth of the speed one frame covers only about 0.0004 units, so the check below can use a
  // tighter tolerance than kFrameTravel.
  target.fixture().time().SetTimeScale(0.1f);
  target.anim().StartAnim();

  target.fixture().RunFor(6);

  // 0.6 s of game time at 0.25 units per second.
  EXPECT_NEAR(target.transform().localPosition().x, 1.35f, 1e-3f);
}

TEST(MoveAnimTest, StoppingLeavesTheObjectWhereItIs) {
  OneAnimatedObject<MoveAnim> target = FinishTarget();
  target.anim().StartAnim();
  target.fixture().RunFor(3);
  target.anim().StopAnim();
  const Vector3 stoppedAt = target.transform().localPosition();

  target.fixture().RunFor(3);

  // Exact equality, because a stopped animation must not write a new position at all; the next
  // check makes sure that it had moved before.
  EXPECT_EQ(target.transform().localPosition(), stoppedAt);
  EXPECT_NEAR(stoppedAt.x, 0.75f, kFrameTravel);
}

TEST(MoveAnimTest, APathOfZeroLengthHoldsTheObjectAtItsStart) {
  const Vector3 start{2, 1, 0};
  struct Case {
    const char* name;
    Vector3 end;
    bool started;
  };
  // With equal ends the path has no length to divide by, and a NaN position would fail the
  // comparison, since NaN equals nothing. The second case has a real path but is never started,
  // and still has to rest at startPos.
  const Case cases[] = {
      {"both ends equal", start, true},
      {"ticked before its first start", {-2, 1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneAnimatedObject<MoveAnim> object([&](engine::GameObject& owner, MoveAnim& anim) {
      // Away from both ends, so the object can be found at its start only if the animation has put
      // it there, even without a call to StartAnim.
      owner.transform().SetLocalPosition({5, 5, 5});
      anim.startPos = start;
      anim.endPos = c.end;
    });
    if (c.started) object.anim().StartAnim();

    object.fixture().Frames(30);

    EXPECT_EQ(object.transform().localPosition(), start);
  }
}

// --- PingPongAnim ---------------------------------------------------------------------------

void PendulumSettings(PingPongAnim& anim) {
  // A path of 2 units at speed 1 takes 2 s each way, so the swing repeats every 4 s.
  anim.startPos = {0, 0, 0};
  anim.endPos = {2, 0, 0};
  anim.speed = 1;
}

TEST(PingPongAnimTest, SwingsBetweenItsLocalPositionsFromTheSceneData) {
  PingPongAnim* pendulum = nullptr;
  SceneFixture fixture([&](engine::Scene& scene) {
    engine::GameObject& holder = scene.CreateObject("holder");
    // The holder's offset tells local positions from world ones: the bob keeps world z = 5 only if
    // the animation writes its local position.
    holder.transform().SetLocalPosition({0, 0, 5});
    engine::GameObject& bob = scene.CreateObject("bob", &holder.transform());
    pendulum = &bob.AddComponent<PingPongAnim>();
    PendulumSettings(*pendulum);
  });

  const float expectedX[] = {1, 2, 1, 0, 1};
  for (int second = 1; second <= 5; ++second) {
    SCOPED_TRACE(testing::Message() << second << " s");
    fixture.RunFor(1);
    EXPECT_NEAR(pendulum->transform().localPosition().x, expectedX[second - 1], 1e-3f);
    EXPECT_NEAR(pendulum->transform().position().z, 5, 1e-5f);
  }
}

TEST(PingPongAnimTest, ACopyMadeLaterStartsItsSwingAtItsCreation) {
  const engine::GameObject* pendulumTemplate = nullptr;
  SceneFixture fixture([&](engine::Scene& scene) {
    engine::GameObject& bob = scene.CreateTemplate("bob");
    PendulumSettings(bob.AddComponent<PingPongAnim>());
    pendulumTemplate = &bob;
  });
  fixture.RunFor(5);

  engine::GameObject& copy = fixture.scene().Instantiate(*pendulumTemplate);
  // The copy is 1 s old and the scene 6 s. Counted from the scene's start, 6 s is one full swing
  // of 4 s plus 2 s, which gives x = 2 instead of 1.
  fixture.RunFor(1);

  // Half-way out: a swing counted from the scene's start would be at the far end.
  EXPECT_NEAR(copy.transform().localPosition().x, 1, 1e-3f);
}

// --- RotationAnim ---------------------------------------------------------------------------

TEST(RotationAnimTest, TurnsByItsAnglesOnEveryPhysicsTickAboutItsOwnAxes) {
  const Quaternion designed = Quaternion::Euler(0, 90, 0);
  PhysicsTickCounter* counter = nullptr;
  OneAnimatedObject<RotationAnim> weapon([&](engine::GameObject& owner, RotationAnim& anim) {
    owner.transform().SetLocalRotation(designed);
    // Setting the flag and the angles in the scene data is enough to make it turn; StartAnim is
    // not called here.
    anim.SetIsAnim(true);
    anim.SetRotation({0, 0, 5});
    counter = &owner.AddComponent<PhysicsTickCounter>();
  });

  weapon.fixture().Frames(21);

  // Guards against a pass with hardly any motion.
  ASSERT_GT(counter->ticks, 10);
  // Multiplying on the right turns about the object's own axes, after the designed yaw. Steps
  // about one axis add up, so 12 ticks, for example, make a single turn of 60 degrees.
  const Quaternion expected =
      designed * Quaternion::AngleAxis(5.0f * static_cast<float>(counter->ticks), Vector3::forward());
  EXPECT_TRUE(engine::ApproxEqual(weapon.transform().localRotation(), expected, 1e-4f))
      << counter->ticks << " ticks, z angle " << weapon.transform().localEulerAngles().z;
}

TEST(RotationAnimTest, RestsUntilStartedAndKeepsTheReachedRotationWhenStopped) {
  OneAnimatedObject<RotationAnim> weapon;
  weapon.fixture().Frames(10);
  EXPECT_EQ(weapon.transform().localRotation(), Quaternion::Identity());

  weapon.anim().StartAnim({0, 0, -20});
  weapon.fixture().Frames(3);
  const Quaternion reached = weapon.transform().localRotation();
  // One tick turns by 20 degrees and Angle has no sign, so a single tick within the three frames
  // is enough to pass 19.
  EXPECT_GT(Quaternion::Angle(reached, Quaternion::Identity()), 19.0f);
  EXPECT_EQ(weapon.anim().Rotation(), Vector3(0, 0, -20));

  weapon.anim().Stop();
  weapon.fixture().Frames(10);

  EXPECT_FALSE(weapon.anim().IsAnim());
  EXPECT_EQ(weapon.transform().localRotation(), reached);
}

// --- ShakeAnim ------------------------------------------------------------------------------

// A marker under a scaled, turned holder, so local and world units differ.
class ShakeFixture {
 public:
  ShakeFixture()
      : fixture_([this](engine::Scene& scene) {
          engine::GameObject& holder = scene.CreateObject("holder");
          holder.transform().SetLocalPosition({0, 5, 0});
          holder.transform().SetLocalEulerAngles({0, 90, 0});
          holder.transform().SetLocalScale({2, 2, 2});
          engine::GameObject& marker = scene.CreateObject("marker", &holder.transform());
          // The marker's world position is worked out as follows: the scale makes (1, 0, 0) into
          // (2, 0, 0), the yaw of 90 degrees turns that to (0, 0, -2), and the holder's position
          // lifts it to (0, 5, -2).
          marker.transform().SetLocalPosition({1, 0, 0});
          shake_ = &marker.AddComponent<ShakeAnim>();
        }) {}

  ShakeAnim& shake() { return *shake_; }
  Vector3 position() const { return shake_->transform().position(); }
  SceneFixture& fixture() { return fixture_; }

 private:
  ShakeAnim* shake_ = nullptr;
  SceneFixture fixture_;
};

constexpr float kIntensity = 0.1f;
// Setting a world position through a turned, scaled parent is exact only up to rounding.
constexpr float kRounding = 1e-5f;

TEST(ShakeAnimTest, JittersWithinItsIntensityAroundTheRestPositionWithoutDrifting) {
  ShakeFixture marker;
  marker.fixture().Frames(5);
  const Vector3 rest = marker.position();
  EXPECT_TRUE(engine::ApproxEqual(rest, {0, 5, -2}, kRounding));

  marker.shake().StartShake(kIntensity);
  Vector3 previous = rest;
  float farthest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    marker.fixture().Frames(1);
    // Measured from the first rest position in each frame, so offsets that built up from frame to
    // frame would soon leave the radius. An intensity applied in local units would reach 0.2 here,
    // because the holder doubles it.
    const float offset = Vector3::Distance(marker.position(), rest);
    EXPECT_LE(offset, kIntensity + kRounding) << "frame " << frame;
    EXPECT_NE(marker.position(), previous) << "frame " << frame;
    farthest = std::fmax(farthest, offset);
    previous = marker.position();
  }
  // The whole radius is used, in world units.
  EXPECT_GT(farthest, 0.8f * kIntensity);

  marker.shake().StopShake();
  // Checked before another frame runs, since StopShake itself has to put the marker back; the
  // frames after it show that nothing moves it again.
  EXPECT_TRUE(engine::ApproxEqual(marker.position(), rest, kRounding));
  marker.fixture().Frames(5);
  EXPECT_TRUE(engine::ApproxEqual(marker.position(), rest, kRounding));
}

TEST(ShakeAnimTest, ShakingAgainRestsOnTheDisplacedPosition) {
  ShakeFixture marker;
  const Vector3 firstRest = marker.position();
  marker.shake().StartShake(kIntensity);
  marker.fixture().Frames(1);
  const Vector3 displaced = marker.position();
  // If the first shake had not moved the marker, the two rest positions would be the same and the
  // rest of the test would prove nothing.
  ASSERT_NE(displaced, firstRest);

  marker.shake().StartShake(kIntensity);
  for (int frame = 0; frame < 30; ++frame) {
    marker.fixture().Frames(1);
    EXPECT_LE(Vector3::Distance(marker.position(), displaced), kIntensity + kRounding) << "frame " << frame;
  }
  marker.shake().StopShake();

  EXPECT_TRUE(engine::ApproxEqual(marker.position(), displaced, kRounding));
  // The marker does not return to where it first stood: it stays off by the one jitter it had when
  // the second shake began, at most 0.1 units.
  EXPECT_GT(Vector3::Distance(marker.position(), firstRest), kRounding);
  EXPECT_LE(Vector3::Distance(marker.position(), firstRest), kIntensity + kRounding);
}

}  // namespace
}  // namespace game
