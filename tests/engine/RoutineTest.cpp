/*
 * Starts coroutines on a component in a test scene and checks when they resume and what ends them.
 * The component's routines append the real clock to a list after a wait; each test steps the
 * fixture by frames or seconds, then looks at that list, the handle or the scheduler's pending
 * count. The expected times assume frames of 1/60 s, so a wait ends on a frame and not at the
 * exact moment asked for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/SceneFixture.h"

using engine::Behaviour;
using engine::Routine;
using engine::RoutineHandle;
using testing_support::SceneFixture;

namespace {

// Notes the real time at which each of its routines got past its wait.
class Waiter : public Behaviour<Waiter> {
 public:
  std::vector<double> woke;

  Routine WaitGame(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    woke.push_back(time().realSeconds());
  }
  Routine WaitReal(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    woke.push_back(time().realSeconds());
  }
  Routine Twice() {
    // Recorded ahead of the first wait, so it shows up with no frame run if starting a routine
    // runs its body at once.
    woke.push_back(-1);
    co_await engine::WaitForNextFrame{};
    woke.push_back(time().realSeconds());
    co_await engine::WaitForSeconds{0.1f};
    woke.push_back(time().realSeconds());
  }
  RoutineHandle held;
  Routine StopsItself() {
    // This wait gives the test time to store the started routine's handle in held before it is
    // used below.
    co_await engine::WaitForSeconds{0.05f};
    StopCoroutine(held);
    woke.push_back(time().realSeconds());
    co_await engine::WaitForSeconds{0.05f};
    woke.push_back(99);
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  SceneFixture fixture;
  // The fixture must be declared first, as this initialiser already uses its scene.
  Waiter& waiter = fixture.scene().CreateObject("waiter").AddComponent<Waiter>();
};

}  // namespace

TEST_F(RoutineTest, StartRunsUpToTheFirstWaitAndResumesInLaterFrames) {
  waiter.StartCoroutine(waiter.Twice());
  EXPECT_EQ(waiter.woke, std::vector<double>{-1});
  fixture.Frames(1);
  ASSERT_EQ(waiter.woke.size(), 2u);
  EXPECT_NEAR(waiter.woke[1], 1 / 60.0, 1e-9);
  fixture.RunFor(0.2);
  ASSERT_EQ(waiter.woke.size(), 3u);
  // 0.1 s after the frame at 1/60 s: the first frame at or past 7/60 s.
  EXPECT_NEAR(waiter.woke[2], 7 / 60.0, 1e-9);
}

TEST_F(RoutineTest, GameTimeWaitsStretchUnderTheTimeScaleRealTimeWaitsDoNot) {
  fixture.time().SetTimeScale(0.1f);
  waiter.StartCoroutine(waiter.WaitGame(0.1f));
  waiter.StartCoroutine(waiter.WaitReal(0.5f));
  // The game wait takes 0.1 / 0.1 = 1.0 s of real time and the real one 0.5 s, so the routine
  // started second is first in woke.
  fixture.RunFor(1.5);
  ASSERT_EQ(waiter.woke.size(), 2u);
  EXPECT_NEAR(waiter.woke[0], 0.5, 1 / 60.0 + 1e-9) << "real wait";
  EXPECT_NEAR(waiter.woke[1], 1.0, 1 / 60.0 + 1e-9) << "0.1 s of game time at a time scale of 0.1";
}

TEST_F(RoutineTest, StoppedByHandleNeverResumes) {
  RoutineHandle handle = waiter.StartCoroutine(waiter.WaitGame(0.1f));
  EXPECT_TRUE(handle);
  waiter.StopCoroutine(handle);
  EXPECT_FALSE(handle);
  fixture.RunFor(0.5);
  EXPECT_TRUE(waiter.woke.empty());
  EXPECT_EQ(fixture.scene().routines().PendingCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfThroughItsOwnHandle) {
  waiter.held = waiter.StartCoroutine(waiter.StopsItself());
  fixture.RunFor(0.5);
  ASSERT_EQ(waiter.woke.size(), 1u) << "it finishes the step it is in, then ends";
  EXPECT_EQ(fixture.scene().routines().PendingCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood) {
  waiter.StartCoroutine(waiter.WaitGame(0.1f));
  waiter.StartCoroutine(waiter.WaitReal(0.1f));
  fixture.Frames(1);
  // No frame runs between the two calls, so deactivation itself has to end the routines.
  waiter.gameObject().SetActive(false);
  waiter.gameObject().SetActive(true);
  fixture.RunFor(0.5);
  EXPECT_TRUE(waiter.woke.empty());
  EXPECT_TRUE(waiter.StartCoroutine(waiter.WaitGame(0.1f))) << "new ones can start after reactivation";
}

TEST_F(RoutineTest, NotStartedOnAnInactiveObject) {
  waiter.gameObject().SetActive(false);
  EXPECT_FALSE(waiter.StartCoroutine(waiter.WaitGame(0.1f)));
  EXPECT_EQ(fixture.scene().routines().PendingCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
  waiter.StartCoroutine(waiter.WaitGame(0.5f));
  fixture.scene().Destroy(waiter.gameObject());
  // One frame is far less than the 0.5 s wait, so a count of zero cannot come from the routine
  // finishing.
  fixture.Frames(1);
  EXPECT_EQ(fixture.scene().routines().PendingCount(), 0u);
}

TEST_F(RoutineTest, ACopiedHandleCannotStopTheOriginalsRoutine) {
  engine::GameObject& prefab = fixture.scene().CreateObject("prefab");
  Waiter& original = prefab.AddComponent<Waiter>();
  RoutineHandle handle = original.StartCoroutine(original.WaitGame(0.1f));
  Waiter& copy = *fixture.scene().Instantiate(prefab).GetComponent<Waiter>();
  copy.StopCoroutine(handle);
  // Outlasts the 0.1 s wait, so the original's entry proves its routine ran on.
  fixture.RunFor(0.3);
  EXPECT_EQ(original.woke.size(), 1u);
}
