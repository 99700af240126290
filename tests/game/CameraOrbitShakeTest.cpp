/*
 * Runs the orbit and shake components on a camera object, frame by frame, and compares the
 * camera's pose with values worked out by hand. The orbit turns the camera about a pivot placed by
 * the runner's z, at a speed read from curveSlowStart, while the shake lays a small displacement
 * over whatever else moves the camera. Both are started and stopped by calls between frames. Drift
 * supplies the other motion that the shake must leave intact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/anim/CameraShakeAnim.h"
#include "game/anim/OrbitRotationAnim.h"
#include "game/managers/CurveAnimManager.h"
#include "support/Drift.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::Vector3;
using testing_support::Drift;
using testing_support::SceneFixture;

// Frames of a quarter second keep the orbit's curve input on exact binary fractions.
constexpr double kQuarter = 0.25;

// The camera object with both components, the runner, and the curve registry whose
// curveSlowStart rises linearly from 0 to 1 over the first second, then holds 1.
class CameraRig {
 public:
  // The lambda fills the scene and stores pointers to its parts while fixture_ is being
  // constructed, so the accessors work as soon as the rig exists.
  explicit CameraRig(Vector3 cameraStart = {0, 4, -6})
      : fixture_([this, cameraStart](engine::Scene& scene) {
          auto& curves = scene.CreateObject("curves").AddComponent<CurveAnimManager>();
          curves.curveSlowStart = engine::AnimationCurve::Linear(0, 0, 1, 1);
          runner_ = &scene.CreateObject("runner");
          engine::GameObject& camera = scene.CreateObject("camera");
          camera.transform().SetPosition(cameraStart);
          orbit_ = &camera.AddComponent<OrbitRotationAnim>();
          shake_ = &camera.AddComponent<CameraShakeAnim>();
          drift_ = &camera.AddComponent<Drift>();
        }) {}

  SceneFixture& fixture() { return fixture_; }
  engine::GameObject& runner() { return *runner_; }
  OrbitRotationAnim& orbit() { return *orbit_; }
  CameraShakeAnim& shake() { return *shake_; }
  Drift& drift() { return *drift_; }
  engine::Transform& camera() { return orbit_->transform(); }

 private:
  engine::GameObject* runner_ = nullptr;
  OrbitRotationAnim* orbit_ = nullptr;
  CameraShakeAnim* shake_ = nullptr;
  Drift* drift_ = nullptr;
  // Must stay the last member: its construction sets the pointers above, and their null
  // initialisers would wipe them if they ran afterwards.
  SceneFixture fixture_;
};

// Heading of a point seen from the pivot, in degrees about world up (+z is 0, +x is 90).
float Heading(Vector3 point, Vector3 pivot) {
  // x comes first in atan2 because the angle is measured from +z towards +x; the height difference
  // plays no part.
  const Vector3 d = point - pivot;
  return std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
}

float HorizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// --- OrbitRotationAnim ------------------------------------------------------------------------

TEST(OrbitRotationAnimTest, CirclesThePivotFasterAlongTheCurveAndLooksAtItFromAFixedPitch) {
  CameraRig rig({0, 4, -6});
  rig.runner().transform().SetPosition({1, 0, 10});
  const Vector3 offset{0, 1, 2};
  const Vector3 pivot{0, 1, 12};  // x and y absolute, z from the runner's z
  // The orbit works out the same pivot from the offset: z is 2 + 10 = 12, and the runner's x of 1
  // is left out.
  rig.orbit().StartAnim(rig.runner(), offset, pivot);
  const float radius = HorizontalDistance(rig.camera().position(), pivot);
  const float startHeading = Heading(rig.camera().position(), pivot);

  // Speed factors read before each advance: 0, 0.25, 0.5, 0.75, then 1 held; 50 deg/s for 0.25 s each.
  const float expectedTurns[] = {0, 3.125f, 9.375f, 18.75f, 31.25f, 43.75f, 56.25f};
  // At full speed a frame turns 50 * 0.25 = 12.5 degrees. The sums run 0, then 12.5 * 0.25 =
  // 3.125, then 3.125 + 12.5 * 0.5 = 9.375, and so on.
  for (int frame = 0; frame < 7; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame + 1);
    rig.fixture().Frames(1, kQuarter);
    const Vector3 position = rig.camera().position();
    EXPECT_NEAR(position.y, 4, 1e-4f);
    EXPECT_NEAR(HorizontalDistance(position, pivot), radius, 1e-3f);
    // The camera starts at heading 180, so after a turn of 3.125 degrees atan2 gives -176.875;
    // DeltaAngle takes the wrap out.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(startHeading, Heading(position, pivot)), expectedTurns[frame],
                1e-2f);

    const Vector3 angles = rig.camera().eulerAngles();
    EXPECT_NEAR(angles.x, 25, 1e-3f);
    // Facing the pivot: its heading from the camera is the camera's yaw.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.y, Heading(pivot, position)), 0, 1e-2f);
  }
}

TEST(OrbitRotationAnimTest, ThePivotMovesWithTheRunnerWhileTheLookAtPointStays) {
  CameraRig rig({0, 4, -6});
  const Vector3 lookAt{0, 1, 0};
  rig.orbit().StartAnim(rig.runner(), {0, 1, 0}, lookAt);
  // Eight frames are enough to bring the speed factor to 1, so the next step is a full 12.5
  // degrees.
  rig.fixture().Frames(8, kQuarter);
  rig.runner().transform().SetPosition({3, 0, 5});
  const Vector3 movedPivot{0, 1, 5};
  const Vector3 before = rig.camera().position();

  rig.fixture().Frames(1, kQuarter);

  // A full-speed step of 12.5 degrees about the moved pivot (the runner's x does not count).
  const Vector3 expected =
      movedPivot + engine::Quaternion::AngleAxis(12.5f, Vector3::up()) * (before - movedPivot);
  EXPECT_TRUE(engine::ApproxEqual(rig.camera().position(), expected, 1e-3f));
  EXPECT_NEAR(engine::Mathf::DeltaAngle(rig.camera().eulerAngles().y, Heading(lookAt, expected)), 0, 1e-2f);
}

TEST(OrbitRotationAnimTest, StartingAgainGoesOnAtTheSpeedReachedBefore) {
  CameraRig rig;
  const Vector3 pivot{0, 1, 0};
  rig.orbit().StartAnim(rig.runner(), pivot, pivot);
  rig.fixture().Frames(8, kQuarter);
  rig.orbit().Stop();
  const Vector3 stoppedAt = rig.camera().position();
  rig.fixture().Frames(4, kQuarter);
  ASSERT_EQ(rig.camera().position(), stoppedAt);
  EXPECT_FALSE(rig.orbit().IsAnim());

  rig.orbit().StartAnim(rig.runner(), pivot, pivot);
  const float heading = Heading(rig.camera().position(), pivot);
  rig.fixture().Frames(1, kQuarter);

  EXPECT_TRUE(rig.orbit().IsAnim());
  // A start from rest would turn by 0 in its first frame; 12.5 degrees shows that the curve's
  // progress was kept through Stop and StartAnim.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(heading, Heading(rig.camera().position(), pivot)), 12.5f, 1e-2f);
}

TEST(OrbitRotationAnimTest, TheTimeScaleSlowsTheOrbit) {
  CameraRig rig;
  const Vector3 pivot{0, 1, 0};
  rig.orbit().StartAnim(rig.runner(), pivot, pivot);
  rig.fixture().Frames(8, kQuarter);  // full speed reached
  // Slowed only now, when the speed factor is already held at 1, so the turn depends on the time
  // scale alone.
  rig.fixture().time().SetTimeScale(0.1f);
  const float heading = Heading(rig.camera().position(), pivot);

  rig.fixture().Frames(4, kQuarter);

  // One real second at a tenth of the speed: 5 degrees instead of 50.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(heading, Heading(rig.camera().position(), pivot)), 5, 1e-2f);
}

// --- CameraShakeAnim --------------------------------------------------------------------------

TEST(CameraShakeAnimTest, JittersWithinTheIntensityOnTopOfOtherMotionAndStopsOnThatMotion) {
  const Vector3 start{0, 4, -6};
  CameraRig rig(start);
  const Vector3 step{0.5f, 0, 0.25f};
  rig.drift().step = step;
  rig.shake().StartShake(0.1f);

  Vector3 previous = start;
  int moved = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    rig.fixture().Frames(1);
    // Where the camera would be by drift alone; its distance from the real position is the shake's
    // displacement.
    const Vector3 drifted = start + step * static_cast<float>(frame);
    const Vector3 position = rig.camera().position();
    EXPECT_LE(Vector3::Distance(position, drifted), 0.1f + 1e-4f) << "frame " << frame;
    // Taking one step of drift off leaves the change of displacement. The count asked for below
    // leaves room for a few frames in which it barely changes.
    if (Vector3::Distance(position - step, previous) > 1e-4f) ++moved;
    previous = position;
  }
  EXPECT_GE(moved, 25) << "the displacement should change from frame to frame";

  rig.shake().StopShake();
  // No frame runs after StopShake, so the call itself must take the displacement off.
  EXPECT_TRUE(engine::ApproxEqual(rig.camera().position(), start + step * 30.0f, 1e-4f));
  rig.fixture().Frames(2);
  EXPECT_TRUE(engine::ApproxEqual(rig.camera().position(), start + step * 32.0f, 1e-4f));
}

TEST(CameraShakeAnimTest, StartingAgainDuringAShakeKeepsItsDisplacement) {
  const Vector3 start{0, 4, -6};
  CameraRig rig(start);
  rig.shake().StartShake(0.1f);
  rig.fixture().Frames(5);
  const Vector3 displaced = rig.camera().position();
  ASSERT_GT(Vector3::Distance(displaced, start), 1e-4f);

  // The second start takes the displaced position as its base, and no frame runs before the stop,
  // so there is nothing to take off. The camera therefore keeps the offset of the first shake.
  rig.shake().StartShake(0.1f);
  rig.shake().StopShake();

  EXPECT_EQ(rig.camera().position(), displaced);
}

TEST(CameraShakeAnimTest, CasesThatLeaveTheCameraWhereItIs) {
  const Vector3 start{1, 4, -6};
  struct Case {
    const char* name;
    void (*act)(CameraRig&);
  };
  // The lambdas capture nothing, so they convert to the plain function pointer in Case.
  const Case cases[] = {
      {"stop before any shake", [](CameraRig& rig) { rig.shake().StopShake(); }},
      {"stop after a stop",
       [](CameraRig& rig) {
         rig.shake().StartShake(0.1f);
         rig.fixture().Frames(1);
         rig.shake().StopShake();
         // Taking the displacement off a second time would push the camera away from the start.
         rig.shake().StopShake();
       }},
      {"a shake of intensity 0",
       [](CameraRig& rig) {
         rig.shake().StartShake(0);
         rig.fixture().Frames(10);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraRig rig(start);
    c.act(rig);
    rig.fixture().Frames(2);
    EXPECT_TRUE(engine::ApproxEqual(rig.camera().position(), start, 1e-5f));
  }
}

}  // namespace
}  // namespace game
