/*
 * Checks trigger reports, rigid bodies, ray queries and the camera's conversion between screen and
 * world. Tests build small arrangements of boxes in a SceneFixture, move objects through their
 * transforms or push their bodies, and advance time, often with Step so that a frame holds one
 * physics step. TriggerLog components write their reports into a Log owned by the test, which is
 * compared in exact order, while motion is compared with values worked out by hand. Ray queries
 * need no step in between: they already see objects that were just created, resized or moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderGroup.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/SceneFixture.h"

using engine::Behaviour;
using engine::BoxCollider;
using engine::Camera;
using engine::Collider;
using engine::ColliderGroup;
using engine::ForceMode;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using testing_support::SceneFixture;

namespace {

using Log = std::vector<std::string>;

// Writes "<label><-<other object>" for every trigger report it gets, then runs its reaction.
class TriggerLog : public Behaviour<TriggerLog> {
 public:
  TriggerLog(Log* log, std::string label) : log_(log), label_(std::move(label)) {}
  // Runs inside the physics step, after the entry has been written, so a reaction can destroy
  // objects whose own reports of that step are still to come.
  std::function<void(Collider&)> react;

 private:
  void OnTriggerEnter(Collider& other) override {
    log_->push_back(label_ + "<-" + other.gameObject().name());
    if (react) react(other);
  }

  // Borrowed from the test, which has to keep the log alive for as long as steps can deliver
  // reports.
  Log* log_;
  std::string label_;
};

// Destroys its object's parent (the brick) when it falls onto the remover below the road.
class BrickRemover : public Behaviour<BrickRemover> {
 private:
  // Expects to sit on a child object: the parent is dereferenced without a check. The tag test
  // keeps other contacts, such as a runner touching the brick, from removing it.
  void OnTriggerEnter(Collider& other) override {
    if (other.gameObject().CompareTag("BottomDestroyer")) scene().Destroy(transform().parent()->gameObject());
  }
};

// Static stands for no Rigidbody at all, so such a box has only its collider.
enum class Motion { Static, Kinematic, Dynamic };

// The defaults describe a unit trigger box at the origin without a body. Tests name only the
// fields that differ, so a changed default changes the meaning of many of them.
struct BoxOptions {
  Vector3 position{};
  Vector3 size = Vector3::one();
  bool trigger = true;
  Motion motion = Motion::Static;
  Transform* parent = nullptr;
};

GameObject& MakeBox(Scene& scene, const std::string& name, const BoxOptions& options) {
  GameObject& object = scene.CreateObject(name, options.parent);
  // This is a world position, set after parenting, so an offset of the parent does not add to it.
  // A child that should sit at its parent must have its local position set afterwards.
  object.transform().SetPosition(options.position);
  if (options.motion != Motion::Static)
    object.AddComponent<Rigidbody>().SetIsKinematic(options.motion == Motion::Kinematic);
  auto& box = object.AddComponent<BoxCollider>();
  box.SetSize(options.size);
  box.SetIsTrigger(options.trigger);
  return object;
}

// The log label is the object's name at this moment, whereas the other side of a report is looked
// up when it happens. Renaming the object later changes only the latter.
GameObject& MakeLoggedBox(Scene& scene, Log& log, const std::string& name, const BoxOptions& options) {
  GameObject& object = MakeBox(scene, name, options);
  object.AddComponent<TriggerLog>(&log, name);
  return object;
}

// One frame of exactly one physics step.
void Step(SceneFixture& fixture, int steps = 1) { fixture.Frames(steps, 0.02); }

// --- Trigger reports ---------------------------------------------------------------------------

TEST(PhysicsTriggerTest, ReportedOnceToEveryEnabledComponentOfBothSidesAndAgainAfterSeparating) {
  Log log;
  GameObject* runner = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    // Made before the runner, which is why its report comes first in the expected lists.
    MakeLoggedBox(scene, log, "Coin", {.position = {0, 0, 5}});
    runner = &MakeLoggedBox(scene, log, "Runner", {.motion = Motion::Kinematic});
    runner->AddComponent<TriggerLog>(&log, "RunnerSecond");
    runner->AddComponent<TriggerLog>(&log, "RunnerOff").SetEnabled(false);
  });
  Step(fixture, 3);
  EXPECT_TRUE(log.empty());

  // Both boxes are one unit deep: the runner now covers z from 4 to 5 and the coin 4.5 to 5.5, so
  // they overlap by half a unit.
  runner->transform().SetPosition({0, 0, 4.5f});
  Step(fixture);
  // One contact gives three entries: the coin's, then one for each enabled component of the runner
  // in the order they were added. The disabled one stays silent.
  const Log once{"Coin<-Runner", "Runner<-Coin", "RunnerSecond<-Coin"};
  EXPECT_EQ(log, once);
  runner->transform().SetPosition({0, 0, 5});
  Step(fixture, 5);
  EXPECT_EQ(log, once) << "a pair that stays touching is not reported again";

  // At z = 2 the runner ends at 2.5, well short of the coin. The step in between is needed for the
  // pair to count as separated; without it the next move would be a continued touch.
  runner->transform().SetPosition({0, 0, 2});
  Step(fixture);
  runner->transform().SetPosition({0, 0, 5.2f});
  Step(fixture);
  Log twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(log, twice);
}

// The positions in mover and target are not part of a case: the test places the target at z = 4
// itself and starts the mover at the default origin.
struct PairCase {
  const char* name;
  BoxOptions mover;
  BoxOptions target;
  bool grouped;  // the target rests in a wall's shared compound
  bool reported;
};

class PhysicsPairTest : public testing::TestWithParam<PairCase> {};

TEST_P(PhysicsPairTest, ReportsPairsWithATriggerAndARigidBody) {
  const PairCase& pair = GetParam();
  Log log;
  GameObject* mover = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    BoxOptions target = pair.target;
    target.position = {0, 0, 4};
    if (pair.grouped) {
      GameObject& wall = scene.CreateObject("Wall");
      wall.AddComponent<ColliderGroup>();
      target.parent = &wall.transform();
      // Gives the compound a second brick. It covers x from 1.5 to 2.5, clear of the mover's -0.5
      // to 0.5, so it can never add a contact of its own.
      MakeBox(scene, "Neighbour",
              {.position = {2, 0, 4}, .motion = Motion::Kinematic, .parent = &wall.transform()});
    }
    MakeLoggedBox(scene, log, "Target", target);
    mover = &MakeLoggedBox(scene, log, "Mover", pair.mover);
  });
  // Runs steps while the two are still apart, so the contact tested is one that arises from moving
  // the transform and not from the initial placement.
  Step(fixture, 2);
  mover->transform().SetPosition({0, 0, 3.5f});
  Step(fixture, 2);
  // The target is made first and therefore reports first. Its entry appears even when it has no
  // body of its own, since one body in the pair is enough.
  const Log expected = pair.reported ? Log{"Target<-Mover", "Mover<-Target"} : Log{};
  EXPECT_EQ(log, expected) << pair.name;
}

// An empty pair of braces means a static trigger. A pair is reported when it has at least one
// trigger and at least one body; the two unreported cases each lack one of these. The case names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PhysicsPairTest,
    testing::Values(
        PairCase{"KinematicTriggerStaticTrigger", {.motion = Motion::Kinematic}, {}, false, true},
        PairCase{
            "KinematicTriggerStaticSolid", {.motion = Motion::Kinematic}, {.trigger = false}, false, true},
        PairCase{
            "KinematicSolidStaticTrigger", {.trigger = false, .motion = Motion::Kinematic}, {}, false, true},
        PairCase{"KinematicTriggerKinematicTrigger",
                 {.motion = Motion::Kinematic},
                 {.motion = Motion::Kinematic},
                 false,
                 true},
        PairCase{"KinematicTriggerGroupedKinematicTrigger",
                 {.motion = Motion::Kinematic},
                 {.motion = Motion::Kinematic},
                 true,
                 true},
        PairCase{"StaticTriggerMovedOntoStaticTrigger", {}, {}, false, false},
        PairCase{"TwoKinematicSolids",
                 {.trigger = false, .motion = Motion::Kinematic},
                 {.trigger = false, .motion = Motion::Kinematic},
                 true,
                 false}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(PhysicsTriggerTest, PairsStartingInOneStepAreReportedInTheOrderTheCollidersWereMade) {
  Log log;
  GameObject* runner = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    MakeLoggedBox(scene, log, "B", {.position = {-1, 0, 5}});
    MakeLoggedBox(scene, log, "D", {.position = {1, 0, 5}});
    // Four units wide, it covers x from -2 to 2 and so meets the four others in the same step.
    // They have no bodies, so A touching its neighbours adds nothing.
    runner = &MakeLoggedBox(scene, log, "Runner", {.size = {4, 1, 1}, .motion = Motion::Kinematic});
    MakeLoggedBox(scene, log, "A", {.position = {0, 0, 5}});
    MakeLoggedBox(scene, log, "C", {.position = {1.5f, 0, 5}});
  });
  runner->transform().SetPosition({0, 0, 5});
  Step(fixture);
  // Pairs follow creation order, and within a pair the earlier collider reports first. B and D
  // were made before the runner and lead their pairs; A and C came after it and follow.
  EXPECT_EQ(log, (Log{"B<-Runner", "Runner<-B", "D<-Runner", "Runner<-D", "Runner<-A", "A<-Runner",
                      "Runner<-C", "C<-Runner"}));
}

TEST(PhysicsTriggerTest, DisabledOrDestroyedCollidersAreNeverReported) {
  Log log;
  GameObject* runner = nullptr;
  GameObject* switchedOff = nullptr;
  GameObject* destroyed = nullptr;
  GameObject* doomedInStep = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    switchedOff = &MakeLoggedBox(scene, log, "Off", {.position = {-2, 0, 5}});
    destroyed = &MakeLoggedBox(scene, log, "Gone", {.position = {2, 0, 5}});
    // Doomed does not exist yet, so its pointer is captured by reference and read only when the
    // reaction runs.
    MakeLoggedBox(scene, log, "Killer", {.position = {0, 0, 5}}).GetComponent<TriggerLog>()->react =
        [&doomedInStep, world = &scene](Collider&) { world->Destroy(*doomedInStep); };
    doomedInStep = &MakeLoggedBox(scene, log, "Doomed", {.position = {0.5f, 0, 5}});
    runner = &MakeLoggedBox(scene, log, "Runner", {.size = {6, 1, 1}, .motion = Motion::Kinematic});
  });
  switchedOff->GetComponent<BoxCollider>()->SetEnabled(false);
  // Takes effect at the end of the frame run below, while the runner is still away from the row.
  fixture.scene().Destroy(*destroyed);
  Step(fixture);
  runner->transform().SetPosition({0, 0, 5});
  Step(fixture, 3);
  // Killer's own report destroys Doomed, whose reports of the same step then never come.
  EXPECT_EQ(log, (Log{"Killer<-Runner", "Runner<-Killer"}));

  log.clear();
  switchedOff->GetComponent<BoxCollider>()->SetEnabled(true);
  Step(fixture);
  // Off was made first, yet the runner now leads the pair: enabling the collider again puts it
  // behind the runner in the order. Nothing moved, so the report comes from the enabling alone.
  EXPECT_EQ(log, (Log{"Runner<-Off", "Off<-Runner"})) << "enabled again inside the runner, it is a new touch";
}

// --- Bodies -------------------------------------------------------------------------------------

TEST(PhysicsBodyTest, BrickOfAWallSwitchedToSimulatedFallsOntoTheRemoverWhileItsNeighboursStay) {
  std::vector<GameObject*> bricks;
  GameObject* wall = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    // Its top lies at y = -0.5 + 0.5 = 0, the height on which the bricks stand.
    MakeBox(scene, "Road", {.position = {0, -0.5f, 0}, .size = {6, 1, 40}, .trigger = false}).SetTag("Road");
    MakeBox(scene, "Remover", {.position = {0, -8, 0}, .size = {20, 1, 60}}).SetTag("BottomDestroyer");
    wall = &scene.CreateObject("Wall");
    wall->transform().SetPosition({0, 0, 10});
    wall->AddComponent<ColliderGroup>();
    for (int i = 0; i < 3; ++i) {
      GameObject& brick = scene.CreateObject("Brick" + std::to_string(i), &wall->transform());
      // The bricks stand at x = -0.5, 0 and 0.5, and y = 0.07 is half their height of 0.14.
      brick.transform().SetLocalPosition({0.5f * static_cast<float>(i - 1), 0.07f, 0});
      GameObject& trigger =
          MakeBox(scene, "Trigger",
                  {.size = {0.5f, 0.14f, 0.25f}, .motion = Motion::Kinematic, .parent = &brick.transform()});
      // MakeBox has placed the trigger at the world origin, so it must be brought back to its
      // brick here.
      trigger.transform().SetLocalPosition({});
      trigger.SetTag("BrickTrigger");
      trigger.AddComponent<BrickRemover>();
      bricks.push_back(&brick);
    }
  });
  GameObject& middle = bricks[1]->transform().GetChild(0).gameObject();
  middle.SetName("Middle");
  Log log;
  // Covers x from -0.1 to 0.1, inside the middle brick's -0.25 to 0.25, so the neighbours are not
  // touched. Only the runner carries a TriggerLog, hence one entry and not two.
  MakeLoggedBox(fixture.scene(), log, "Runner",
                {.position = {0, 0.07f, 10}, .size = {0.2f, 0.1f, 0.1f}, .motion = Motion::Kinematic});
  Step(fixture, 5);
  EXPECT_EQ(log, (Log{"Runner<-Middle"}));
  const Vector3 start = middle.transform().position();
  // Only the trigger child starts to fall; the brick object above it stays where it is. Being a
  // trigger, the child passes through the solid road.
  middle.GetComponent<Rigidbody>()->SetIsKinematic(false);
  Step(fixture);
  EXPECT_EQ(log, (Log{"Runner<-Middle"})) << "leaving the wall's compound is no new touch";
  Step(fixture, 24);
  // Bullet integrates velocity first, so after n steps the drop is g·dt²·n(n+1)/2.
  const float drop = 9.81f * 0.02f * 0.02f * 25 * 26 / 2;
  // One step plus 24 gives n = 25, so the drop is 9.81 × 0.0004 × 325 = 1.2753, and the speed
  // after 25 × 0.02 = 0.5 s is 4.905.
  EXPECT_NEAR(middle.transform().position().y, start.y - drop, 1e-3f);
  EXPECT_NEAR(middle.GetComponent<Rigidbody>()->velocity().y, -9.81f * 0.5f, 1e-3f);
  EXPECT_NEAR(middle.transform().position().x, start.x, 1e-5f);

  // The remover's top is at y = -7.5. Falling 7.5 from rest takes about 1.24 s, and 2.5 s will
  // have passed in total.
  fixture.RunFor(2);
  ASSERT_EQ(wall->transform().childCount(), 2) << "the fallen brick met the remover and was destroyed";
  EXPECT_EQ(wall->transform().GetChild(0).gameObject().name(), "Brick0");
  EXPECT_EQ(wall->transform().GetChild(1).gameObject().name(), "Brick2");
  for (const float x : {-0.5f, 0.5f}) {
    RaycastHit hit;
    ASSERT_TRUE(PhysicsWorld::Of(fixture.scene()).Raycast({x, 2, 10}, Vector3::down(), hit)) << x;
    EXPECT_TRUE(hit.collider->gameObject().CompareTag("BrickTrigger")) << "still in the wall at x = " << x;
    EXPECT_NEAR(hit.point.y, 0.14f, 1e-3f);
  }
}

TEST(PhysicsBodyTest, WallKeepsItsOtherBricksAsBricksLeaveInAnyOrderAndMovesThemAlong) {
  GameObject* wall = nullptr;
  std::vector<Rigidbody*> bricks;
  SceneFixture fixture([&](Scene& scene) {
    MakeBox(scene, "Road", {.position = {0, -0.5f, 0}, .size = {20, 1, 40}, .trigger = false});
    wall = &scene.CreateObject("Wall");
    wall->AddComponent<ColliderGroup>();
    for (int i = 0; i < 5; ++i) {
      const Vector3 at{static_cast<float>(i), 0.5f, 0};
      GameObject& brick =
          MakeBox(scene, "Brick" + std::to_string(i),
                  {.position = at, .motion = Motion::Kinematic, .parent = &wall->transform()});
      bricks.push_back(brick.GetComponent<Rigidbody>());
    }
  });
  // Bricks leave from the middle, the end and the start of the row, with a step between them, so
  // the compound has to be updated correctly wherever a brick is taken out.
  for (const int leaving : {1, 4, 0}) {
    Step(fixture);
    bricks[static_cast<std::size_t>(leaving)]->SetIsKinematic(false);
  }
  // Only the bricks still in the wall, 2 and 3, are sure to be found at z = 5 afterwards, which
  // shows that they moved with it.
  wall->transform().SetPosition({0, 0, 5});
  fixture.RunFor(1);
  for (int i = 0; i < 5; ++i) {
    RaycastHit hit;
    ASSERT_TRUE(
        PhysicsWorld::Of(fixture.scene()).Raycast({static_cast<float>(i), 5, 5}, Vector3::down(), hit));
    const bool stayed = i == 2 || i == 3;
    // The bricks are triggers and fall through the road. After a second a loose one has dropped
    // about 4.9 and lies under the surface, so the ray from above meets the road at 0 instead of a
    // brick top at 1.
    EXPECT_EQ(hit.collider->gameObject().name(), stayed ? "Brick" + std::to_string(i) : "Road") << i;
    EXPECT_NEAR(hit.point.y, stayed ? 1.0f : 0.0f, 1e-3f) << i;
  }
}

TEST(PhysicsBodyTest, ExplosionPushesAwayFromItsCentreWithLinearFalloffAndNothingBeyondItsRadius) {
  struct Probe {
    Vector3 position;
    float mass;
    float upwards;
    Vector3 velocity;  // after one step of 0.02 s
  };
  // Force 300 over 0.02 s is an impulse of 6 at the centre, falling off to 0 at radius 10.
  const std::vector<Probe> probes{
      {{3, 0, 0}, 1, 0, {4.2f, 0, 0}},
      {{0, 0, -6}, 2, 0, {0, 0, -1.2f}},
      {{4, 0, 0}, 1, 4, Vector3{1, 1, 0}.Normalized() * 3.6f},
      {{12, 0, 0}, 1, 0, {}},
  };
  std::vector<Rigidbody*> bodies;
  SceneFixture fixture([&](Scene& scene) {
    for (const Probe& probe : probes) {
      // Left as triggers, the probes cannot push one another, so each velocity comes from the
      // explosion alone.
      GameObject& object =
          MakeBox(scene, "Probe",
                  {.position = probe.position, .size = {0.2f, 0.2f, 0.2f}, .motion = Motion::Dynamic});
      auto& body = *object.GetComponent<Rigidbody>();
      body.SetMass(probe.mass);
      body.SetUseGravity(false);
      bodies.push_back(&body);
    }
  });
  for (std::size_t i = 0; i < probes.size(); ++i) {
    // At distance 3 the impulse is 6 × 0.7 = 4.2. At distance 6 with mass 2 it is 6 × 0.4 / 2 =
    // 1.2. For the third probe the upward value lowers the centre by 4 for the direction only,
    // giving (1, 1, 0), while the falloff still uses distance 4: 6 × 0.6 = 3.6.
    bodies[i]->AddExplosionForce(300, Vector3::zero(), 10, probes[i].upwards);
  }
  Step(fixture);
  for (std::size_t i = 0; i < probes.size(); ++i) {
    EXPECT_TRUE(ApproxEqual(bodies[i]->velocity(), probes[i].velocity, 1e-4f)) << "probe " << i;
  }
  // With gravity off the speed must now stay constant; a force that was not cleared after its step
  // would keep adding to it.
  Step(fixture, 3);
  EXPECT_TRUE(ApproxEqual(bodies[0]->velocity(), probes[0].velocity, 1e-4f))
      << "the force acted over one step";
}

TEST(PhysicsBodyTest, ForceModesScaleByMassAndStepAsDocumented) {
  struct ModeCase {
    ForceMode mode;
    float expectedSpeed;  // of a 2 kg body pushed with 10 along x
  };
  // With mass 2 and a step of 0.02 s: Force gives 10 × 0.02 / 2 = 0.1, Acceleration ignores the
  // mass and gives 0.2, Impulse ignores the step and gives 10 / 2 = 5, and VelocityChange ignores
  // both.
  for (const ModeCase& mode : {ModeCase{ForceMode::Force, 0.1f}, ModeCase{ForceMode::Acceleration, 0.2f},
                               ModeCase{ForceMode::Impulse, 5}, ModeCase{ForceMode::VelocityChange, 10}}) {
    Rigidbody* body = nullptr;
    SceneFixture fixture([&](Scene& scene) {
      body = MakeBox(scene, "Body", {.trigger = false, .motion = Motion::Dynamic}).GetComponent<Rigidbody>();
      body->SetMass(2);
      body->SetUseGravity(false);
    });
    body->AddForce({10, 0, 0}, mode.mode);
    Step(fixture, 2);
    EXPECT_NEAR(body->velocity().x, mode.expectedSpeed, 1e-5f) << static_cast<int>(mode.mode);
    // The new speed already moves the body in the first step, so two steps cover 0.04 s at full
    // speed.
    EXPECT_NEAR(body->transform().position().x, mode.expectedSpeed * 0.04f, 1e-5f)
        << static_cast<int>(mode.mode);
  }
}

TEST(PhysicsBodyTest, MovingWallCarriesABodyRestingOnItsBricks) {
  GameObject* wall = nullptr;
  GameObject* box = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    wall = &scene.CreateObject("Wall");
    wall->AddComponent<ColliderGroup>();
    // Unlike the trigger bricks elsewhere this one is solid. Its top is at y = -0.1 + 0.1 = 0,
    // exactly where the box's underside starts.
    MakeBox(scene, "Brick", {.position = {0, -0.1f, 0}, .size = {6, 0.2f, 6}, .trigger = false,
                             .motion = Motion::Kinematic, .parent = &wall->transform()});
    box = &MakeBox(scene, "Box", {.position = {0, 0.25f, 0}, .size = {0.5f, 0.5f, 0.5f}, .trigger = false,
                                  .motion = Motion::Dynamic});
  });
  fixture.RunFor(0.3);
  // Friction takes the box along: the wall, resting until now, moves as a kinematic body.
  for (int frame = 1; frame <= 60; ++frame) {
    // The wall moves 1/60 per frame, one unit in the second. The box is only asked to cover more
    // than half of that, which leaves room for slipping.
    wall->transform().SetPosition({static_cast<float>(frame) / 60, 0, 0});
    fixture.Frames(1);
  }
  EXPECT_GT(box->transform().position().x, 0.5f);
}

TEST(PhysicsBodyTest, SolidSimulatedBodyComesToRestOnTheRoad) {
  GameObject* ball = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    MakeBox(scene, "Road", {.position = {0, -0.5f, 0}, .size = {6, 1, 40}, .trigger = false});
    ball = &scene.CreateObject("Ball");
    ball->transform().SetPosition({0, 3, 0});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<engine::SphereCollider>().SetRadius(0.5f);
  });
  fixture.RunFor(3);
  // At rest the centre lies one radius above the road's top at 0. The tolerances allow for a
  // little sinking in and residual motion.
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().Magnitude(), 0, 0.05f);
}

// A level bursts hundreds of bricks onto the road; once still they must stop costing steps soon.
TEST(PhysicsBodyTest, BodyThatHasComeToRestSleepsWithinASecond) {
  Rigidbody* brick = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    MakeBox(scene, "Road", {.position = {0, -0.5f, 0}, .size = {6, 1, 40}, .trigger = false});
    brick = MakeBox(scene, "Brick", {.position = {0, 0.3f, 0}, .size = {0.5f, 0.14f, 0.25f}, .trigger = false,
                                     .motion = Motion::Dynamic})
                .GetComponent<Rigidbody>();
  });
  // The brick's underside starts at 0.3 - 0.07 = 0.23, a fall of about 0.217 s, so at 0.2 s it is
  // still just in the air. The next 1.3 s cover the landing and the time to fall asleep.
  fixture.RunFor(0.2);
  EXPECT_FALSE(brick->IsSleeping()) << "still falling";
  fixture.RunFor(1.3);
  EXPECT_TRUE(brick->IsSleeping());
  brick->AddForce({0, 5, 0}, ForceMode::Impulse);
  Step(fixture);
  EXPECT_FALSE(brick->IsSleeping()) << "a push wakes it";
}

TEST(PhysicsBodyTest, CopiesMadeWithInstantiateGetBodiesOfTheirOwn) {
  Log log;
  GameObject* coinTemplate = nullptr;
  GameObject* brickTemplate = nullptr;
  GameObject* runner = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    coinTemplate = &scene.CreateTemplate("Coin");
    // The coin has no Rigidbody and the brick has a kinematic one, so the copies cover both a
    // static collider and a body that joins a wall's compound.
    coinTemplate->AddComponent<BoxCollider>().SetIsTrigger(true);
    brickTemplate = &scene.CreateTemplate("Brick");
    brickTemplate->AddComponent<Rigidbody>().SetIsKinematic(true);
    brickTemplate->AddComponent<BoxCollider>().SetIsTrigger(true);
    runner = &MakeLoggedBox(scene, log, "Runner", {.position = {0, 0, -10}, .motion = Motion::Kinematic});
  });
  Scene& scene = fixture.scene();
  GameObject& wall = scene.CreateObject("Wall");
  wall.AddComponent<ColliderGroup>();
  std::vector<GameObject*> copies;
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -3.0f : 3.0f;
    copies.push_back(&scene.Instantiate(*coinTemplate, nullptr, {x, 0, 0}, Quaternion::Identity()));
    copies.back()->SetName("Coin" + std::to_string(i));
    copies.push_back(
        &scene.Instantiate(*brickTemplate, &wall.transform(), {x, 0, 5}, Quaternion::Identity()));
    copies.back()->SetName("Brick" + std::to_string(i));
  }
  for (GameObject* copy : copies) {
    RaycastHit hit;
    const Vector3 above = copy->transform().position() + Vector3{0, 5, 0};
    ASSERT_TRUE(PhysicsWorld::Of(scene).Raycast(above, Vector3::down(), hit)) << copy->name();
    // Comparing with the copy's own collider, not just any hit, shows that the query sees neither
    // the template nor another copy in its place.
    EXPECT_EQ(hit.collider, copy->GetComponent<BoxCollider>()) << copy->name();
  }
  // The runner jumps from place to place and is tested only where it stops: Coin1, Brick1, then
  // Brick0. Coin0 is never visited and so must be missing from the log.
  for (const Vector3 stop : {Vector3{3, 0, 0}, Vector3{3, 0, 5}, Vector3{-3, 0, 5}}) {
    runner->transform().SetPosition(stop);
    Step(fixture);
  }
  EXPECT_EQ(log, (Log{"Runner<-Coin1", "Runner<-Brick1", "Runner<-Brick0"}));
}

// --- Queries and the camera ---------------------------------------------------------------------

TEST(PhysicsQueryTest, ShapesFollowTheirSizeCentreAxisAndTheObjectsScale) {
  struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> add;
    Vector3 scale;
    float rayX;  // from the object's x
    float top;   // where a ray straight down meets the shape
  };
  // The sphere takes the largest scale axis, so its top is 0.5 × 3 = 1.5 although the other axes
  // are scaled less.
  const std::vector<ShapeCase> cases{
      {"box with a centre, scaled up",
       [](GameObject& o) {
         auto& box = o.AddComponent<BoxCollider>();
         box.SetSize({2, 1, 2});
         // The centre is scaled as well as the size: with y scaled by 2 the centre rises to 1 and
         // half the height is 1, so the top is at 2.
         box.SetCenter({0, 0.5f, 0});
       },
       {1, 2, 1},
       0,
       2},
      {"sphere, largest scale axis",
       [](GameObject& o) { o.AddComponent<engine::SphereCollider>().SetRadius(0.5f); },
       {1, 3, 2},
       0,
       1.5f},
      {"upright capsule",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<engine::CapsuleCollider>();
         capsule.SetRadius(0.25f);
         // The height includes both round ends, so the top is 2 / 2 = 1 and not 1.25.
         capsule.SetHeight(2);
       },
       {1, 1, 1},
       0,
       1},
      {"capsule along x, over its end cap",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<engine::CapsuleCollider>();
         capsule.SetHeight(4);
         // The ends lie at x = ±2 and the cap with radius 0.5 is centred at 1.5. A ray at 1.8 is
         // 0.3 off that centre and meets it at √(0.25 - 0.09) = 0.4.
         capsule.SetDirection(0);
       },
       {1, 1, 1},
       1.8f,
       0.4f},
      {"capsule along z shorter than its scaled girth",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<engine::CapsuleCollider>();
         capsule.SetHeight(1);
         // Scaling x by 2 widens the radius to 1, so the girth of 2 exceeds the height of 1. The
         // shape then becomes a sphere of radius 1 rather than getting a negative straight part.
         capsule.SetDirection(2);
       },
       {2, 1, 1},
       0,
       1},
  };
  SceneFixture fixture;
  Scene& scene = fixture.scene();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    GameObject& object = scene.CreateObject(cases[i].name);
    // Ten units apart, so a ray cannot reach a neighbour; the longest shape extends only 2 to each
    // side.
    object.transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
    object.transform().SetLocalScale(cases[i].scale);
    cases[i].add(object);
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    RaycastHit hit;
    const Vector3 from{10.0f * static_cast<float>(i) + cases[i].rayX, 10, 0};
    ASSERT_TRUE(PhysicsWorld::Of(scene).Raycast(from, Vector3::down(), hit)) << cases[i].name;
    EXPECT_NEAR(hit.point.y, cases[i].top, 2e-3f) << cases[i].name;
    EXPECT_EQ(hit.collider->gameObject().name(), cases[i].name);
  }
  // The axis is a number, 0 for x and 2 for z as used above; 3 is past the last axis and is
  // refused with an exception.
  EXPECT_THROW(scene.CreateObject("Bad").AddComponent<engine::CapsuleCollider>().SetDirection(3),
               std::invalid_argument);
}

class PhysicsCameraTest : public testing::Test {
 protected:
  PhysicsCameraTest() { fixture.application().services().SetScreen(screen); }

  // Declared ahead of the fixture, so it exists before the application receives it and is
  // destroyed after the fixture.
  engine::Screen screen;  // 540 × 960
  SceneFixture fixture;
};

TEST_F(PhysicsCameraTest, RayThroughTheScreenCentreHitsTheRoadWhereTheViewAxisMeetsIt) {
  Scene& scene = fixture.scene();
  GameObject& road = scene.CreateObject("Road");
  road.SetTag("Road");
  road.transform().SetPosition({0, -0.5f, 50});
  auto& box = road.AddComponent<BoxCollider>();
  box.SetSize({6, 1, 120});  // after AddComponent: the world picks it up at the query
  GameObject& eye = scene.CreateObject("Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 6, -8});
  eye.transform().LookAt({0, 0, 10});
  eye.AddComponent<Camera>();

  Camera* camera = Camera::main(scene);
  ASSERT_NE(camera, nullptr);
  const engine::Ray ray = camera->ScreenPointToRay({270, 480});
  RaycastHit hit;
  ASSERT_TRUE(PhysicsWorld::Of(scene).Raycast(ray, hit));
  EXPECT_EQ(hit.collider, &box);
  EXPECT_TRUE(ApproxEqual(hit.point, Vector3{0, 0, 10}, 1e-3f))
      << hit.point.x << " " << hit.point.y << " " << hit.point.z;
  EXPECT_TRUE(ApproxEqual(hit.normal, Vector3::up(), 1e-4f));
  // The distance counts from the ray's own origin, which lies on the near plane and not at the
  // camera's position.
  EXPECT_NEAR(hit.distance, Vector3::Distance(ray.origin, {0, 0, 10}), 1e-3f);

  // A trigger in the way is hit first; a ray too short for the road hits nothing.
  GameObject& coin = MakeBox(scene, "Coin", {.position = {0, 3, 1}});
  // The view axis falls from y = 6 at z = -8 to 0 at z = 10, so at z = 1, halfway, it passes
  // through y = 3, the centre of the coin.
  ASSERT_TRUE(PhysicsWorld::Of(scene).Raycast(ray, hit));
  EXPECT_EQ(hit.collider, coin.GetComponent<BoxCollider>());
  scene.Destroy(coin);
  fixture.Frames(1);
  // From the camera to the road along the axis is √(6² + 18²), about 18.97: beyond a limit of 10
  // but within 25.
  EXPECT_FALSE(PhysicsWorld::Of(scene).Raycast(ray, hit, 10));
  EXPECT_TRUE(PhysicsWorld::Of(scene).Raycast(ray, hit, 25));
}

TEST_F(PhysicsCameraTest, ScreenPointsCountFromTheBottomLeftAndRoundTripThroughTheWorld) {
  GameObject& eye = fixture.scene().CreateObject("Camera");
  eye.transform().SetPosition({1, 2, 3});
  eye.transform().SetEulerAngles({20, 30, 0});
  auto& camera = eye.AddComponent<Camera>();
  EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);

  // Undoing the camera's rotation gives the direction in its own axes, x to the right, y up and z
  // forward, so the signs can be read directly.
  const Vector3 bottomLeft = Inverse(eye.transform().rotation()) * camera.ScreenPointToRay({0, 0}).direction;
  EXPECT_LT(bottomLeft.x, 0);
  EXPECT_LT(bottomLeft.y, 0);
  // The top edge is half the vertical field of view above the axis.
  const Vector3 topCentre =
      Inverse(eye.transform().rotation()) * camera.ScreenPointToRay({270, 960}).direction;
  // Half of the vertical field of view is 30 degrees here, which makes the camera's default 60.
  EXPECT_NEAR(std::atan2(topCentre.y, topCentre.z) * engine::Mathf::Rad2Deg, 30, 1e-3f);

  for (const Vector2 pixel : {Vector2{0, 0}, Vector2{540, 960}, Vector2{100, 800}, Vector2{270, 480}}) {
    const engine::Ray ray = camera.ScreenPointToRay(pixel);
    const Vector3 originSeen =
        Inverse(eye.transform().rotation()) * (ray.origin - eye.transform().position());
    EXPECT_NEAR(originSeen.z, camera.nearClipPlane, 1e-5f) << "the ray starts on the near plane";
    // Back in screen space x and y are pixels and z is the depth in front of the camera, so any
    // point along the ray must return the pixel it came from.
    const Vector3 back = camera.WorldToScreenPoint(ray.GetPoint(25));
    EXPECT_NEAR(back.x, pixel.x, 1e-2f);
    EXPECT_NEAR(back.y, pixel.y, 1e-2f);
    EXPECT_GT(back.z, 25 * 0.5f);
  }
}

TEST_F(PhysicsCameraTest, ALensShiftSlidesThePictureAndItsRaysAlongWithoutTurningTheCamera) {
  GameObject& eye = fixture.scene().CreateObject("Camera");
  auto& camera = eye.AddComponent<Camera>();
  // The shift is measured in halves of the picture: 0.5 × 270 = 135 pixels to the right and 0.25 ×
  // 480 = 120 down.
  camera.lensShift = {0.5f, -0.25f};
  // The point straight ahead shows a quarter of the width right of the centre, an eighth of the
  // height below it.
  const Vector3 ahead = camera.WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(ahead.x, 270 + 135, 1e-2f);
  EXPECT_NEAR(ahead.y, 480 - 120, 1e-2f);
  // The pixel where the point ahead now appears must give a ray straight along z; the camera
  // itself has not turned.
  EXPECT_NEAR(camera.ScreenPointToRay({405, 360}).direction.Normalized().z, 1, 1e-5f);
  for (const Vector2 pixel : {Vector2{0, 0}, Vector2{540, 960}, Vector2{100, 800}}) {
    const Vector3 back = camera.WorldToScreenPoint(camera.ScreenPointToRay(pixel).GetPoint(25));
    EXPECT_NEAR(back.x, pixel.x, 1e-2f);
    EXPECT_NEAR(back.y, pixel.y, 1e-2f);
  }
}

TEST_F(PhysicsCameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Scene& scene = fixture.scene();
  scene.CreateObject("Untagged").AddComponent<Camera>();
  GameObject& off = scene.CreateObject("Off");
  off.SetTag("MainCamera");
  // Tagged and created before the expected camera, so only its disabled state can rule it out.
  off.AddComponent<Camera>().SetEnabled(false);
  GameObject& first = scene.CreateObject("First");
  first.SetTag("MainCamera");
  auto& expected = first.AddComponent<Camera>();
  GameObject& second = scene.CreateObject("Second");
  second.SetTag("MainCamera");
  second.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(scene), &expected);
  // Deactivating the object rules out its camera just as disabling the component does, and the
  // search moves on to the next in creation order.
  first.SetActive(false);
  EXPECT_EQ(Camera::main(scene), second.GetComponent<Camera>());
}

}  // namespace
