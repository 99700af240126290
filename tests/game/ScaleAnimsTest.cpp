/*
 * Checks the timing and the size of two scale effects, the repeating pulse and the short pop. Each
 * fixture builds one object with the effect inside the scene's set-up callback, then tests advance
 * the clock by frames and look at the scale. The pulse moves on physics ticks, so its tests allow
 * for a tick or a few frames of slack, while the pop moves once per frame and can be checked
 * against exact steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/anim/ScaleAnim.h"
#include "game/anim/ShortScaleAnim.h"
#include "game/anim/ShortScaleAnimType.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::Vector3;
using testing_support::SceneFixture;

// --- ScaleAnim ------------------------------------------------------------------------------

// One pulsing object, set up by the scene data; records when the effect reports its end and
// the x scale on each frame.
class PulseFixture {
 public:
  explicit PulseFixture(std::function<void(engine::GameObject&, ScaleAnim&)> setUp = {})
      : fixture_([this, setUp](engine::Scene& scene) {
          engine::GameObject& object = scene.CreateObject("button");
          pulse_ = &object.AddComponent<ScaleAnim>();
          // The listener keeps a pointer to this fixture, so the fixture must stay at one address
          // while the scene lives.
          pulse_->doneScaleEffect.AddListener([this] { doneAt.push_back(fixture_.time().gameSeconds()); });
          if (setUp) setUp(object, *pulse_);
        }) {}

  ScaleAnim& pulse() { return *pulse_; }
  Vector3 scale() const { return pulse_->transform().localScale(); }
  double now() { return fixture_.time().gameSeconds(); }

  // Runs frames of 1/60 s for this many seconds, keeping the x scale of every frame.
  void Run(double seconds) {
    // The small slack stops rounding in the summed frame times from adding a frame: 0.5 s is 30
    // frames. The loop waits on game time, so it ends only if that time advances.
    const double end = now() + seconds - 1e-9;
    while (now() < end) {
      fixture_.Frames(1);
      xs.push_back(scale().x);
    }
  }

  // How many times the x scale climbed through the middle of the pulse.
  int Rises(float middle) const {
    int rises = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
      // Below before and at or above now counts a climb once, even when a frame lands exactly on
      // the middle. The samples cover all runs since xs was last cleared.
      if (xs[i - 1] < middle && xs[i] >= middle) ++rises;
    }
    return rises;
  }

  float Peak() const {
    float peak = 0;
    for (const float x : xs) peak = std::max(peak, x);
    return peak;
  }

  SceneFixture& fixture() { return fixture_; }

  std::vector<double> doneAt;
  std::vector<float> xs;

 private:
  // Declared before fixture_, whose construction runs the callback that sets it; in the other
  // order the nullptr initializer would overwrite the pointer.
  ScaleAnim* pulse_ = nullptr;
  SceneFixture fixture_;
};

// One physics step of the default pulse: 0.02 s at 0.2 per second.
constexpr float kDefaultStep = 0.004f;
constexpr float kRounding = 1e-5f;

TEST(ScaleAnimTest, RunsTwoPulsesThenReportsOnceAndRestsWithoutRestartTime) {
  PulseFixture button([](engine::GameObject& object, ScaleAnim& pulse) {
    object.transform().SetLocalScale({1, 1, 3});
    pulse.restartTime = 0;
  });

  button.Run(1.0);
  EXPECT_EQ(button.scale().z, 3) << "the pulse leaves z alone";
  button.Run(5.0);

  ASSERT_EQ(button.doneAt.size(), 1u);
  // Two pulses of 0.5 s up and 0.5 s down, with a tick at each turn and the last step overshooting.
  EXPECT_GE(button.doneAt[0], 2.0);
  EXPECT_LE(button.doneAt[0], 2.25);
  EXPECT_EQ(button.Rises(1.05f), 2);
  EXPECT_GE(button.Peak(), 1.1f - kRounding);
  // The turn comes after a step has reached the maximum, so the peak may pass 1.1 by up to one
  // step.
  EXPECT_LE(button.Peak(), 1.1f + kDefaultStep + kRounding);
  EXPECT_EQ(button.scale(), Vector3::one());
  EXPECT_FALSE(button.pulse().animStats);
}

TEST(ScaleAnimTest, StartsOverAfterItsRestartPause) {
  PulseFixture button;

  button.Run(7.0);

  ASSERT_EQ(button.doneAt.size(), 2u);
  const double effectLength = button.doneAt[0];  // it started in the first frame
  // The second report comes one pause and one full effect after the first; 0.05 s allows three
  // frames of drift.
  EXPECT_NEAR(button.doneAt[1] - button.doneAt[0], button.pulse().restartTime + effectLength, 0.05);
  EXPECT_EQ(button.Rises(1.05f), 4);
}

// Added after the pulse on the same object, so it ticks right after it.
class TickScaleRecorder : public engine::Behaviour<TickScaleRecorder> {
 public:
  std::vector<float> xs;

 private:
  // Six frames of 1/60 s hold only five ticks of 0.02 s, so sampling per frame would repeat a
  // value now and then and look like a rest tick.
  void FixedUpdate() override { xs.push_back(transform().localScale().x); }
};

TEST(ScaleAnimTest, StepsBySpeedOnEveryPhysicsTickAndSpendsOneTickAtEachTurn) {
  TickScaleRecorder* recorder = nullptr;
  PulseFixture button([&](engine::GameObject& object, ScaleAnim& pulse) {
    pulse.stopStats = false;
    recorder = &object.AddComponent<TickScaleRecorder>();
  });

  button.Run(3.0);

  std::vector<float> steps;
  for (std::size_t i = 1; i < recorder->xs.size(); ++i)
    steps.push_back(recorder->xs[i] - recorder->xs[i - 1]);
  // Ticks before the pulse starts have a zero step too and must not count as turns.
  const auto start = std::find_if(steps.begin(), steps.end(), [](float step) { return step != 0; });
  ASSERT_NE(start, steps.end());
  EXPECT_NEAR(*start, kDefaultStep, kRounding) << "an effect starts growing";
  int turns = 0;
  for (auto step = start; step != steps.end(); ++step) {
    const auto index = step - steps.begin();
    SCOPED_TRACE(testing::Message() << "tick " << index);
    if (*step != 0) {
      EXPECT_NEAR(std::abs(*step), kDefaultStep, kRounding);
      // Two moving ticks in a row must have the same sign, since a change of direction has to pass
      // through a zero step.
      if (step != start && *(step - 1) != 0) {
        EXPECT_GT(*step * *(step - 1), 0) << "turned without a rest tick";
      }
      continue;
    }
    ++turns;
    if (step + 1 == steps.end()) break;
    // Opposite signs on both sides prove a turn. A second zero step would make the product 0 and
    // fail, so a rest lasts one tick.
    EXPECT_LT(*(step - 1) * *(step + 1), 0) << "a rest tick is a single turn";
  }
  // A pulse of about 1.04 s turns twice.
  EXPECT_GE(turns, 5);
  // 3 s hold about 2.9 pulses, which is between five and six turns.
  EXPECT_LE(turns, 6);
}

TEST(ScaleAnimTest, PulsesWithoutEndOrPauseWhenItDoesNotStop) {
  PulseFixture button([](engine::GameObject&, ScaleAnim& pulse) { pulse.stopStats = false; });

  button.Run(6.0);

  EXPECT_TRUE(button.doneAt.empty());
  EXPECT_GE(button.Rises(1.05f), 5);
  int longestRest = 0;
  int rest = 0;
  for (const float x : button.xs) {
    // Counts frames in a row at the bottom and starts again at 0 once the scale climbs. A pause of
    // just 0.1 s would already be 6 frames.
    rest = x <= 1.0f + kRounding ? rest + 1 : 0;
    longestRest = std::max(longestRest, rest);
  }
  EXPECT_LE(longestRest, 4) << "frames spent at the bottom of a pulse";
}

TEST(ScaleAnimTest, StopCancelsAPendingStartAndResetsADesignedScale) {
  PulseFixture badge([](engine::GameObject& object, ScaleAnim& pulse) {
    object.transform().SetLocalScale({2, 3, 4});
    pulse.startTime = 1;
  });
  badge.Run(0.5);

  badge.pulse().StopScaleEffect();
  EXPECT_EQ(badge.scale(), Vector3::one());
  // Runs to 2.5 s, well past the start due at 1 s, so a start that was still pending would show.
  badge.Run(2.0);

  EXPECT_FALSE(badge.pulse().animStats);
  EXPECT_EQ(badge.scale(), Vector3::one());
}

TEST(ScaleAnimTest, CreatedEffectResetsWaitsItsStartTimeThenPulsesWithItsValues) {
  PulseFixture badge([](engine::GameObject& object, ScaleAnim& pulse) {
    object.transform().SetLocalScale({2, 2, 2});
    pulse.isStartOnEnable = false;
  });
  badge.Run(0.3);
  ASSERT_EQ(badge.scale(), Vector3(2, 2, 2));

  badge.pulse().CreateScaleEffect(0.5f, 1.2f, 1, 0.4f);
  const double createdAt = badge.now();
  EXPECT_EQ(badge.scale(), Vector3::one());
  // Drops the frames recorded at scale 2 before the effect was created, which would fail the check
  // for 1.
  badge.xs.clear();
  badge.Run(0.5);
  for (const float x : badge.xs) EXPECT_EQ(x, 1) << "still waiting";

  badge.xs.clear();
  double peakAt = 0;
  while (badge.now() - createdAt < 1.5) {
    badge.Run(1.0 / 60.0);
    if (peakAt == 0 && badge.scale().x >= 1.2f - kRounding) peakAt = badge.now() - createdAt;
  }

  // 0.2 of growth at 0.4 per second, after the 0.5 s wait.
  EXPECT_NEAR(peakAt, 1.0, 0.05);
  // A tick at this speed is 0.4 * 0.02 = 0.008, the furthest the peak can overshoot.
  EXPECT_LE(badge.Peak(), 1.2f + 0.008f + kRounding);
  EXPECT_EQ(badge.pulse().maxScale, 1.2f);
  EXPECT_EQ(badge.pulse().speed, 0.4f);
}

TEST(ScaleAnimTest, ReEnablingGoesOnWithTheInterruptedPulseThenStartsOver) {
  PulseFixture button([](engine::GameObject&, ScaleAnim& pulse) { pulse.startTime = 1; });
  // 0.5 s of growth, then shrinking.
  button.Run(1.7);
  // After the 1 s wait and about 0.5 s of growth, 1.7 s falls in the shrinking half, which a true
  // scaleDirection marks. No pulse has finished, so count is still 0.
  ASSERT_TRUE(button.pulse().scaleDirection);
  ASSERT_EQ(button.pulse().count, 0);
  const float interruptedAt = button.scale().x;

  engine::GameObject& object = button.pulse().gameObject();
  object.SetActive(false);
  button.Run(1.0);
  EXPECT_EQ(button.scale().x, interruptedAt);
  EXPECT_TRUE(button.pulse().animStats);

  object.SetActive(true);
  button.Run(0.1);
  // 0.1 s is about five ticks of shrinking, so more than two steps leaves room for rounding and
  // for where the ticks fall.
  EXPECT_LT(button.scale().x, interruptedAt - 2 * kDefaultStep) << "shrinks on at once";
  button.Run(0.6);
  EXPECT_EQ(button.pulse().count, 1) << "the interrupted pulse finished";

  // Brings the time since re-enabling to 1.1 s, just past the start time of 1 s, so the fresh
  // start has cleared the count that was 1 at 0.7 s.
  button.Run(0.4);
  EXPECT_EQ(button.pulse().count, 0) << "the effect started over after its start time";
  EXPECT_TRUE(button.pulse().animStats);
}

TEST(ScaleAnimTest, ACopyOfAWaitingObjectLeavesTheOriginalsStartAlone) {
  PulseFixture button([](engine::GameObject&, ScaleAnim& pulse) { pulse.startTime = 1; });
  button.Run(0.5);

  engine::GameObject& copy = button.fixture().scene().Instantiate(button.pulse().gameObject());
  // Past the copy's own start time too.
  button.Run(1.1);

  // The original was due at 1 s and the copy, made at 0.5 s, at 1.5 s. At 1.6 s both must be
  // running, so neither start replaced the other.
  EXPECT_TRUE(button.pulse().animStats);
  EXPECT_TRUE(copy.GetComponent<ScaleAnim>()->animStats);
}

// --- ShortScaleAnim -------------------------------------------------------------------------

class PopFixture {
 public:
  PopFixture()
      : fixture_([this](engine::Scene& scene) {
          pop_ = &scene.CreateObject("counter").AddComponent<ShortScaleAnim>();
        }) {}

  ShortScaleAnim& pop() { return *pop_; }
  Vector3 scale() const { return pop_->transform().localScale(); }
  SceneFixture& fixture() { return fixture_; }

 private:
  ShortScaleAnim* pop_ = nullptr;
  SceneFixture fixture_;
};

TEST(ShortScaleAnimTest, PopsToItsPeakInAFrameAndRestsAtTheFirstScaleNotAboveOne) {
  PopFixture counter;
  counter.pop().Anim();

  counter.fixture().Frames(1);
  EXPECT_NEAR(counter.scale().x, 1.1f, kRounding) << "6 per second for 1/60 s";
  // Reaching the peak switches the pop to shrinking within the same frame, so the next frame
  // already settles.
  EXPECT_EQ(counter.pop().shortScaleAnimType, ShortScaleAnimType::Remove);
  counter.fixture().Frames(2);
  const float settling = 1.1f - 2 * 2.0f / 60.0f;
  EXPECT_NEAR(counter.scale().x, settling, kRounding) << "2 per second";

  // Longer frames step over 1: the pop rests where the step lands, unclamped.
  counter.fixture().Frames(1, 0.02);
  const Vector3 rested = counter.scale();
  // From about 1.0333 a step of 2 * 0.02 lands near 0.9933. A third 1/60 s step would land on 1
  // itself, where rounding decides whether the pop rests.
  EXPECT_NEAR(rested.x, settling - 0.04f, kRounding);
  EXPECT_EQ(rested, Vector3(rested.x, rested.x, rested.x));
  EXPECT_EQ(counter.pop().shortScaleAnimType, ShortScaleAnimType::None);

  counter.fixture().Frames(10);
  EXPECT_EQ(counter.scale(), rested);
}

TEST(ShortScaleAnimTest, APopStartsFromTheScaleItRestsAt) {
  PopFixture counter;
  // The scale is held both here and in the transform, so the test sets the two alike.
  counter.pop().currentScale = 0.99f;
  counter.pop().transform().SetLocalScale({0.99f, 0.99f, 0.99f});

  counter.pop().Anim();
  counter.fixture().Frames(1);

  EXPECT_NEAR(counter.scale().x, 1.09f, kRounding);
  // 0.99 + 0.1 is still short of the 1.1 peak, so the pop keeps growing for another frame.
  EXPECT_EQ(counter.pop().shortScaleAnimType, ShortScaleAnimType::Add);
}

TEST(ShortScaleAnimTest, APopWhileSettlingGrowsAgainFromTheCurrentScale) {
  PopFixture counter;
  counter.pop().Anim();
  counter.fixture().Frames(2);
  const float settling = counter.scale().x;

  counter.pop().Anim();
  counter.fixture().Frames(1);

  // Two frames leave about 1.0667, so the new pop reaches about 1.1667: it neither restarts from 1
  // nor is cut off at the peak.
  EXPECT_NEAR(counter.scale().x, settling + 0.1f, kRounding);
}

TEST(ShortScaleAnimTest, GrowsByGameTime) {
  PopFixture counter;
  counter.fixture().time().SetTimeScale(0.5f);

  counter.pop().Anim();
  counter.fixture().Frames(1);

  // At half speed a frame adds 6 * 0.5 / 60 = 0.05 rather than 0.1.
  EXPECT_NEAR(counter.scale().x, 1.05f, kRounding);
}

}  // namespace
}  // namespace game
