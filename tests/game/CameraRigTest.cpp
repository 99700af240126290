/*
 * Plays MainCamera and LookAtCamera through small scenes and checks pose, field of view, callbacks
 * and debug lines. ChangeTarget either places the camera at once or starts a glide; z-follow,
 * shakes and the delayed orbit are started by separate calls and can overlap with it. The runner's
 * height and distance, but not its sideways position, enter into the camera's place. A glide's
 * curve is read before the frame advances the progress, so the first frame of a glide still shows
 * its start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "game/anim/CameraShakeAnim.h"
#include "game/anim/OrbitRotationAnim.h"
#include "game/cameras/CameraTarget.h"
#include "game/cameras/LookAtCamera.h"
#include "game/cameras/MainCamera.h"
#include "game/managers/CurveAnimManager.h"
#include "support/Drift.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::Vector3;
using testing_support::Drift;
using testing_support::SceneFixture;

// Frames of a quarter second put the glide's progress on exact binary fractions.
constexpr double kQuarter = 0.25;

// The camera's scene object as the game sets it up, the runner and the curve registry.
// The glide's curve is linear by default, so positions along a glide are easy to tell.
class CameraRig {
 public:
  using SceneExtras = std::function<void(engine::Scene&)>;

  // The glide's curve and the extras are copied into the lambda, which runs while fixture_ is
  // constructed. The extras come last, so they can add to a scene that already holds the camera
  // and the runner.
  explicit CameraRig(engine::AnimationCurve glide = engine::AnimationCurve::Linear(0, 0, 1, 1),
                     SceneExtras extras = {})
      : fixture_([this, glide, extras](engine::Scene& scene) {
          auto& curves = scene.CreateObject("curves").AddComponent<CurveAnimManager>();
          curves.curveSlowStartAndEnd = glide;
          curves.curveSlowStart = engine::AnimationCurve::Linear(0, 0, 1, 1);
          engine::GameObject& camera = scene.CreateObject("camera");
          camera.SetTag("MainCamera");
          camera_ = &camera.AddComponent<engine::Camera>();
          camera.AddComponent<OrbitRotationAnim>();
          camera.AddComponent<CameraShakeAnim>();
          mainCamera_ = &camera.AddComponent<MainCamera>();
          runner_ = &scene.CreateObject("runner");
          runnerDrift_ = &runner_->AddComponent<Drift>();
          billboard_ = &scene.CreateObject("billboard");
          billboard_->AddComponent<LookAtCamera>();
          if (extras) extras(scene);
        }) {}

  SceneFixture& fixture() { return fixture_; }
  MainCamera& mainCamera() { return *mainCamera_; }
  engine::Camera& camera() { return *camera_; }
  engine::Transform& cameraTransform() { return camera_->transform(); }
  engine::GameObject& runner() { return *runner_; }
  Drift& runnerDrift() { return *runnerDrift_; }
  engine::Transform& billboard() { return billboard_->transform(); }

  // A pose following the runner.
  CameraTarget Pose(Vector3 offset, Vector3 rotation, float fieldOfView, Vector3 orbitOffset = {}) {
    return CameraTarget(offset, rotation, runner_, fieldOfView, orbitOffset);
  }
  void PlaceCamera(Vector3 position, Vector3 angles, float fieldOfView) {
    cameraTransform().SetPosition(position);
    cameraTransform().SetEulerAngles(angles);
    camera_->fieldOfView = fieldOfView;
  }

 private:
  engine::Camera* camera_ = nullptr;
  MainCamera* mainCamera_ = nullptr;
  engine::GameObject* runner_ = nullptr;
  Drift* runnerDrift_ = nullptr;
  engine::GameObject* billboard_ = nullptr;
  // Keep it below the pointers: the scene lambda sets them from within this member's construction.
  SceneFixture fixture_;
};

// Counts the calls of a completion callback.
struct Calls {
  int count = 0;
  // The callback holds this, so the Calls object must stay alive and in place for as long as the
  // camera can still call it.
  MainCamera::Callback Counter() {
    return [this] { ++count; };
  }
};

void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
  EXPECT_TRUE(engine::ApproxEqual(actual, expected, eps))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

void ExpectAngles(Vector3 actual, Vector3 expected, float eps = 1e-2f) {
  // DeltaAngle compares modulo 360, so 359.999 and 0 count as equal within eps, which is in
  // degrees.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(actual.x, expected.x), 0, eps) << "pitch " << actual.x;
  EXPECT_NEAR(engine::Mathf::DeltaAngle(actual.y, expected.y), 0, eps) << "yaw " << actual.y;
  EXPECT_NEAR(engine::Mathf::DeltaAngle(actual.z, expected.z), 0, eps) << "roll " << actual.z;
}

// --- Changes of target ------------------------------------------------------------------------

TEST(MainCameraTest, AChangeAtOncePlacesTheCameraByTheRunnersHeightAndDistanceOnly) {
  CameraRig rig;
  rig.runner().transform().SetPosition({2.5f, 1, 30});
  Calls completed;

  rig.mainCamera().ChangeTarget(rig.Pose({-1, 5, -7}, {30, 10, 0}, 50), false, 1, completed.Counter());

  // No frame has run yet, so the callback must come from within ChangeTarget itself.
  EXPECT_EQ(completed.count, 1);
  // Height is 5 + 1 and distance -7 + 30; the runner's x of 2.5 is not added to -1.
  ExpectNear(rig.cameraTransform().position(), {-1, 6, 23});
  ExpectAngles(rig.cameraTransform().eulerAngles(), {30, 10, 0});
  EXPECT_EQ(rig.camera().fieldOfView, 50);
  rig.fixture().Frames(30);
  EXPECT_EQ(completed.count, 1);
  ExpectNear(rig.cameraTransform().position(), {-1, 6, 23});
}

TEST(MainCameraTest, AGlideBlendsPoseAndFieldOfViewAlongTheCurveAndEndsExactlyOnThePose) {
  // A curve that stops short of 1: the end pose must be exact all the same.
  CameraRig rig(engine::AnimationCurve::Linear(0, 0, 1, 0.8f));
  // The blend starts from the camera's absolute position plus the runner's height and distance,
  // so with the runner away from the origin the camera jumps by those in the first frame.
  rig.runner().transform().SetPosition({3, 2, 10});
  // What the runner adds to both ends of the glide; its x of 3 is left out.
  const Vector3 followed{0, 2, 10};
  rig.PlaceCamera({4, 10, -20}, {40, 0, 0}, 70);
  Calls completed;
  rig.mainCamera().ChangeTarget(rig.Pose({0, 6, -8}, {20, 0, 0}, 50), true, 1, completed.Counter());

  // The curve's value read before each frame's advance of a quarter.
  const float eased[] = {0, 0.2f, 0.4f};
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame + 1);
    rig.fixture().Frames(1, kQuarter);
    // The progress runs 0, 0.25, 0.5, and the curve gives 0.8 of it.
    const float t = eased[frame];
    // In frame 2, t is 0.2: the blend gives (3.2, 9.2, -17.6), and the runner brings it to (3.2,
    // 11.2, -7.6).
    ExpectNear(rig.cameraTransform().position(), Vector3{4 + t * -4, 10 + t * -4, -20 + t * 12} + followed);
    ExpectAngles(rig.cameraTransform().eulerAngles(), {40 + t * -20, 0, 0});
    EXPECT_NEAR(rig.camera().fieldOfView, 70 + t * -20, 1e-4f);
    EXPECT_EQ(completed.count, 0);
  }

  // The fourth quarter brings the progress to 1: the pose is reached in that very frame.
  rig.fixture().Frames(1, kQuarter);
  EXPECT_EQ(completed.count, 1);
  // By the curve alone the blend would stop at 0.8; the last frame sets the pose itself, (0, 6 +
  // 2, -8 + 10).
  ExpectNear(rig.cameraTransform().position(), {0, 8, 2});
  ExpectAngles(rig.cameraTransform().eulerAngles(), {20, 0, 0});
  EXPECT_EQ(rig.camera().fieldOfView, 50);

  rig.fixture().Frames(4, kQuarter);
  EXPECT_EQ(completed.count, 1);
  ExpectNear(rig.cameraTransform().position(), {0, 8, 2});
}

TEST(MainCameraTest, ACurveOvershootingOneNeverTakesTheCameraPastThePose) {
  CameraRig rig(engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}}));
  rig.PlaceCamera({0, 10, -10}, {40, 0, 0}, 70);
  rig.mainCamera().ChangeTarget(rig.Pose({0, 6, -8}, {20, 0, 0}, 50), true, 1, {});

  rig.fixture().Frames(3, kQuarter);  // the third frame reads the curve's peak of 1.5

  // The blend is held at 1. With 1.5 the height would be 10 + 1.5 * -4 = 4, below the pose's 6.
  ExpectNear(rig.cameraTransform().position(), {0, 6, -8});
  ExpectAngles(rig.cameraTransform().eulerAngles(), {20, 0, 0});
  EXPECT_NEAR(rig.camera().fieldOfView, 50, 1e-4f);
}

TEST(MainCameraTest, AGlideTurnsEachAngleTheShortWay) {
  struct Case {
    Vector3 from;
    Vector3 to;
    Vector3 halfway;
  };
  // 350 to 10 is a turn of +20 through 0, where a plain blend would pass 180. 0 to 190 is shorter
  // backwards, by 170, so halfway is -85, or 275.
  const Case cases[] = {
      {{0, 350, 0}, {0, 10, 0}, {0, 0, 0}}, {{0, 10, 0}, {0, 350, 0}, {0, 0, 0}},
      {{0, 0, 0}, {0, 170, 0}, {0, 85, 0}}, {{0, 0, 0}, {0, 190, 0}, {0, 275, 0}},
      {{350, 0, 0}, {20, 0, 0}, {5, 0, 0}}, {{10, 0, 340}, {10, 0, 20}, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from (" << c.from.x << ", " << c.from.y << ", " << c.from.z
                                    << ") to (" << c.to.x << ", " << c.to.y << ", " << c.to.z << ")");
    CameraRig rig;
    // Camera and pose share place and field of view, so only the angles change.
    rig.PlaceCamera({0, 5, -7}, c.from, 60);
    rig.mainCamera().ChangeTarget(rig.Pose({0, 5, -7}, c.to, 60), true, 1, {});

    rig.fixture().Frames(3, kQuarter);  // the third frame blends by the curve's value at 0.5

    ExpectAngles(rig.cameraTransform().eulerAngles(), c.halfway);
  }
}

TEST(MainCameraTest, AGlideLastsItsTimeAndANonPositiveTimeCountsAsOneSecond) {
  struct Case {
    float time;
    int quartersToComplete;
  };
  // At a quarter second per frame, 0.5 s takes 2 frames and 2 s takes 8; 0 and -2 fall back to 1
  // s, which takes 4.
  const Case cases[] = {{0.5f, 2}, {2, 8}, {0, 4}, {-2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "glide time " << c.time);
    CameraRig rig;
    Calls completed;
    rig.mainCamera().ChangeTarget(rig.Pose({0, 5, -7}, {}, 60), true, c.time, completed.Counter());

    rig.fixture().Frames(c.quartersToComplete - 1, kQuarter);
    EXPECT_EQ(completed.count, 0);
    rig.fixture().Frames(1, kQuarter);
    EXPECT_EQ(completed.count, 1);
  }
}

TEST(MainCameraTest, TheTimeScaleSlowsAGlide) {
  CameraRig rig;
  rig.fixture().time().SetTimeScale(0.1f);
  Calls completed;
  rig.mainCamera().ChangeTarget(rig.Pose({0, 5, -7}, {}, 60), true, 1, completed.Counter());

  // A second of scaled time is 10 real seconds, or 40 frames. The checks leave out the 40th, where
  // the rounding of summed 0.025 steps could decide whether the end is reached.
  rig.fixture().Frames(39, kQuarter);
  EXPECT_EQ(completed.count, 0);
  rig.fixture().Frames(2, kQuarter);
  EXPECT_EQ(completed.count, 1);
}

TEST(MainCameraTest, AChangeWithoutAPoseCompletesAtOnceAndStopsGlideAndZFollow) {
  CameraRig rig;
  rig.PlaceCamera({0, 10, -10}, {}, 60);
  Calls glide;
  Calls none;
  rig.mainCamera().ChangeTarget(rig.Pose({0, 5, -7}, {}, 60), true, 1, glide.Counter());
  rig.mainCamera().SetIsCanMoveZ(true);
  rig.fixture().Frames(2, kQuarter);
  // Two of the four quarters are done, so the camera is caught in mid-glide.
  const Vector3 stoppedAt = rig.cameraTransform().position();

  // Asking for a glide of 1 s makes no difference without a pose: the callback comes inside the
  // call.
  rig.mainCamera().ChangeTarget(std::nullopt, true, 1, none.Counter());
  EXPECT_EQ(none.count, 1);
  // With z-follow still on, this drift would pull the camera along.
  rig.runnerDrift().step = {0.1f, 0.1f, 0.5f};
  rig.fixture().Frames(8, kQuarter);

  EXPECT_EQ(rig.cameraTransform().position(), stoppedAt);
  EXPECT_EQ(glide.count, 0);
  EXPECT_EQ(none.count, 1);
}

TEST(MainCameraTest, AChangeAtOnceDuringAGlideLetsTheGlideCarryOnToTheNewPose) {
  CameraRig rig;
  rig.PlaceCamera({0, 10, -10}, {}, 60);
  Calls glide;
  Calls atOnce;
  rig.mainCamera().ChangeTarget(rig.Pose({0, 6, -8}, {}, 60), true, 1, glide.Counter());
  rig.fixture().Frames(2, kQuarter);

  // The running glide keeps its start and its progress of 0.5; its target and the stored callback
  // are replaced.
  rig.mainCamera().ChangeTarget(rig.Pose({2, 4, -4}, {}, 60), false, 1, atOnce.Counter());
  EXPECT_EQ(atOnce.count, 1);
  ExpectNear(rig.cameraTransform().position(), {2, 4, -4});

  // Halfway from the glide's start to the new pose.
  rig.fixture().Frames(1, kQuarter);
  // The third frame reads the curve at 0.5: halfway from (0, 10, -10) to (2, 4, -4).
  ExpectNear(rig.cameraTransform().position(), {1, 7, -7});
  rig.fixture().Frames(1, kQuarter);
  ExpectNear(rig.cameraTransform().position(), {2, 4, -4});
  // The glide's end calls the callback stored last.
  EXPECT_EQ(glide.count, 0);
  EXPECT_EQ(atOnce.count, 2);
}

// --- Following the runner ---------------------------------------------------------------------

TEST(MainCameraTest, ZFollowKeepsTheCameraBehindTheRunnerButNeverFollowsItsSteering) {
  CameraRig rig;
  // An empty callback is accepted even for a change at once, which completes inside the call.
  rig.mainCamera().ChangeTarget(rig.Pose({1, 5, -7}, {20, 0, 0}, 60), false, 1, {});
  rig.mainCamera().SetIsCanMoveZ(true);
  // The runner moves after the camera's frame tick; z-follow still catches up in the same frame.
  rig.runnerDrift().step = {0.05f, 0.02f, 0.2f};

  for (int frame = 1; frame <= 20; ++frame) {
    rig.fixture().Frames(1);
    const Vector3 runner = rig.runner().transform().position();
    const Vector3 camera = rig.cameraTransform().position();
    // The distance is the pose's z offset of -7. A camera one frame behind would be 0.2 off.
    ASSERT_NEAR(camera.z, runner.z - 7, 1e-4f) << "frame " << frame;
    // Compared exactly: x and y must not be touched at all, though the runner drifts in both.
    ASSERT_EQ(camera.x, 1) << "frame " << frame;
    ASSERT_EQ(camera.y, 5) << "frame " << frame;
  }

  rig.mainCamera().SetIsCanMoveZ(false);
  const Vector3 stoppedAt = rig.cameraTransform().position();
  rig.fixture().Frames(10);
  EXPECT_EQ(rig.cameraTransform().position(), stoppedAt);
}

// --- Shakes -----------------------------------------------------------------------------------

TEST(MainCameraTest, AShakeJittersTheCameraForItsTimeThenPutsItBack) {
  CameraRig rig;
  const Vector3 rest{1, 5, -7};
  rig.mainCamera().ChangeTarget(rig.Pose(rest, {}, 60), false, 1, {});
  Calls completed;
  rig.mainCamera().ShakeCamera(0.5f, 0.1f, completed.Counter());

  float largest = 0;
  // 0.5 s is 30 frames; the loop runs the first 29, and the 30th below must end the shake.
  for (int frame = 1; frame < 30; ++frame) {
    rig.fixture().Frames(1);
    largest = std::max(largest, Vector3::Distance(rig.cameraTransform().position(), rest));
  }
  // Without a lower bound, a shake that did not move the camera would pass as well.
  EXPECT_GT(largest, 0.02f);
  EXPECT_LE(largest, 0.1f + 1e-5f);
  EXPECT_EQ(completed.count, 0);

  rig.fixture().Frames(1);
  EXPECT_EQ(completed.count, 1);
  ExpectNear(rig.cameraTransform().position(), rest, 1e-5f);
  rig.fixture().Frames(10);
  ExpectNear(rig.cameraTransform().position(), rest, 1e-5f);
  EXPECT_EQ(completed.count, 1);
}

TEST(MainCameraTest, OverlappingShakesStopAtTheFirstTimerAndEveryTimerCallsTheLatestCallback) {
  CameraRig rig;
  Calls first;
  Calls second;
  rig.mainCamera().ShakeCamera(0.5f, 0.1f, first.Counter());
  rig.fixture().Frames(12);  // 0.2 s
  // The second start keeps the displacement of this moment in the camera's rest position.
  const Vector3 restOfSecond = rig.cameraTransform().position();
  // Two timers now run towards one shake: the first ends at frame 30, the second at frame 12 + 30
  // = 42. The second callback has replaced the first one.
  rig.mainCamera().ShakeCamera(0.5f, 0.1f, second.Counter());

  rig.fixture().Frames(18);  // 0.5 s: the first timer stops the shake
  EXPECT_EQ(first.count, 0);
  EXPECT_EQ(second.count, 1);
  ExpectNear(rig.cameraTransform().position(), restOfSecond, 1e-5f);

  rig.fixture().Frames(12);  // 0.7 s: the second timer
  EXPECT_EQ(first.count, 0);
  // The second timer finds no shake left to stop but still calls the stored callback.
  EXPECT_EQ(second.count, 2);
  ExpectNear(rig.cameraTransform().position(), restOfSecond, 1e-5f);
}

TEST(MainCameraTest, TheTimeScaleStretchesAShake) {
  CameraRig rig;
  rig.fixture().time().SetTimeScale(0.1f);
  Calls completed;
  rig.mainCamera().ShakeCamera(0.3f, 0.1f, completed.Counter());

  // 0.3 s at a tenth of the speed is 3 real seconds, or 180 frames.
  rig.fixture().Frames(179);
  EXPECT_EQ(completed.count, 0);
  rig.fixture().Frames(1);
  EXPECT_EQ(completed.count, 1);
}

// --- End of a level ---------------------------------------------------------------------------

TEST(MainCameraTest, TheOrbitStartsAfterItsDelayAndTakesOverFromZFollow) {
  CameraRig rig;
  rig.runner().transform().SetPosition({0.5f, 0, 20});
  const Vector3 orbitOffset{0, 1, 2};
  const CameraTarget finish = rig.Pose({0, 5, -7}, {20, 0, 0}, 60, orbitOffset);
  rig.mainCamera().ChangeTarget(finish, false, 1, {});
  rig.mainCamera().SetIsCanMoveZ(true);
  const Vector3 placed = rig.cameraTransform().position();

  rig.mainCamera().StartOrbitRotationAnimByTime(1, rig.runner(), finish.OrbitOffset);
  // The delay of 1 s is 60 frames, so after 59 the camera must still stand where it was placed.
  rig.fixture().Frames(59);
  EXPECT_EQ(rig.cameraTransform().position(), placed);

  rig.fixture().RunFor(3);
  // Pivot and look-at point: the orbit offset with z from the runner's z.
  const Vector3 pivot{0, 1, 22};
  const Vector3 camera = rig.cameraTransform().position();
  // The orbit keeps the radius the camera had when it was placed: 22 - 13 = 9 along z, as both x
  // are 0.
  EXPECT_NEAR(std::hypot(camera.x - pivot.x, camera.z - pivot.z),
              std::hypot(placed.x - pivot.x, placed.z - pivot.z), 1e-3f);
  EXPECT_GT(std::abs(camera.x - placed.x), 0.5f) << "the camera should be circling";
  // Z-follow would hold z at 20 - 7 = 13, since the runner stands still.
  EXPECT_GT(std::abs(camera.z - placed.z), 0.05f) << "z-follow should be off";
  const Vector3 angles = rig.cameraTransform().eulerAngles();
  // The orbit's own pitch replaces the pose's 20 degrees.
  EXPECT_NEAR(angles.x, 25, 1e-3f);
  const float headingToPivot = std::atan2(pivot.x - camera.x, pivot.z - camera.z) * engine::Mathf::Rad2Deg;
  EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.y, headingToPivot), 0, 1e-2f);
}

// --- The ray through the screen centre --------------------------------------------------------

TEST(MainCameraTest, TheCentreRayFindsTheRoadAndDrawsARedLineToItInTheDebugView) {
  struct Case {
    const char* tag;
    bool debugView;
    bool hitsRoad;
  };
  const Case cases[] = {{"Road", true, true}, {"BrickTrigger", true, false}, {"Road", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << (c.debugView ? " with" : " without") << " the debug view");
    // c is captured by reference, which is enough because the rig lives within one pass of the
    // loop.
    CameraRig rig(engine::AnimationCurve::Linear(0, 0, 1, 1), [&c](engine::Scene& scene) {
      engine::DebugDraw::Of(scene).SetShown(c.debugView);
      engine::GameObject& ground = scene.CreateObject("ground");
      ground.SetTag(c.tag);
      // A box 1 high centred at -0.5 has its top at y = 0.
      ground.transform().SetPosition({0, -0.5f, 0});
      ground.AddComponent<engine::BoxCollider>().SetSize({10, 1, 100});
    });
    // 5 up and looking 30 degrees down: the centre ray meets the ground's top 10 units away.
    rig.PlaceCamera({0, 5, -7}, {30, 0, 0}, 60);
    // The ray drops 5 at 30 degrees, so its length is 5 / sin(30) = 10 and it runs 10 * cos(30) =
    // 8.66 forwards, to z = 1.66.
    const Vector3 road{0, 0, -7 + 10 * std::cos(30 * engine::Mathf::Deg2Rad)};

    rig.fixture().Frames(1);

    const std::vector<engine::DebugLine>& lines = engine::DebugDraw::Of(rig.fixture().scene()).lines();
    if (c.hitsRoad) {
      ExpectNear(rig.mainCamera().Ray(), road, 1e-3f);
      if (!c.debugView) {
        // The hit is found without the debug view too; just the line is left out.
        EXPECT_TRUE(lines.empty());
        continue;
      }
      ASSERT_EQ(lines.size(), 1u);
      ExpectNear(lines[0].from,
                 rig.camera()
                     .ScreenPointToRay({rig.camera().pixelWidth() / 2, rig.camera().pixelHeight() / 2})
                     .origin,
                 1e-4f);
      ExpectNear(lines[0].to, road, 1e-3f);
      EXPECT_EQ(lines[0].color, engine::Color::red());
    } else {
      // A collider with another tag counts as no hit, which Ray reports as zero and which draws
      // nothing.
      EXPECT_EQ(rig.mainCamera().Ray(), Vector3::zero());
      EXPECT_TRUE(lines.empty());
    }
  }
}

// --- LookAtCamera -----------------------------------------------------------------------------

TEST(LookAtCameraTest, KeepsItsObjectFacingTheCameraWithWorldUpKeptUp) {
  CameraRig rig;
  rig.billboard().SetPosition({2, 1, 10});
  // The last position is level with the billboard, so there the object has to turn without
  // tilting.
  const Vector3 cameraPositions[] = {{0, 5, -7}, {-4, 3, 12}, {2, 1, 30}};
  for (const Vector3& position : cameraPositions) {
    SCOPED_TRACE(testing::Message() << "camera at (" << position.x << ", " << position.y << ", " << position.z
                                    << ")");
    rig.cameraTransform().SetPosition(position);
    rig.fixture().Frames(1);
    const Vector3 towardsCamera = (position - rig.billboard().position()).Normalized();
    ExpectNear(rig.billboard().forward(), towardsCamera, 1e-4f);
    // A level right axis means the object does not roll, whatever the camera's height.
    EXPECT_NEAR(rig.billboard().right().y, 0, 1e-4f);
  }
}

}  // namespace
}  // namespace game
