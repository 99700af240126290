/*
 * Checks the seeded random generator, the keyed animation curve and the event with its listeners.
 * Random is sampled many times for its bounds, the curve is compared with points worked out by
 * hand, and the event is judged by the order in which its listeners write to a vector.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

using engine::AnimationCurve;
using engine::Random;

TEST(RandomTest, SameSeedSameNumbersAndRangesHold) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(-3, 4);
    EXPECT_EQ(x, b.Range(-3, 4));
    EXPECT_GE(x, -3);
    EXPECT_LT(x, 4);
    // Two seeds often agree by chance when only seven values are possible, so one difference in
    // 1000 draws is enough.
    differs |= x != c.Range(-3, 4);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its minimum";
  EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(RandomTest, IntegerRangeReachesEveryValueButTheTop) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(random.Range(0, 5));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(RandomTest, FloatsAndSpherePointsStayInside) {
  Random random(9);
  // Both start at the wrong end, so the draws themselves have to move them.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    const float f = random.Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
    const float v = random.Value();
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    ASSERT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndClampedOutside) {
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(-5), 0);
  EXPECT_FLOAT_EQ(ease.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // With flat ends the curve is 3t² - 2t³, so at 0.1 it gives 0.03 - 0.002 = 0.028.
  EXPECT_NEAR(ease.Evaluate(0.1f), 0.028f, 1e-6);
  EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(7), 1);
  const AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
  EXPECT_FLOAT_EQ(line.Evaluate(1), 4);
  const AnimationCurve keyed({{2, 1, 0, 0}, {0, 0, 0, 0}});
  EXPECT_FLOAT_EQ(keyed.Evaluate(1), 0.5f) << "keys are sorted by time";
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(EventTest, ListenersRunInOrderEmptyOnesAreSkippedChangesApplyNextTime) {
  engine::Event<int> event;
  std::vector<int> got;
  event.AddListener({});
  const auto first = event.AddListener([&](int v) { got.push_back(v); });
  // Adds a listener while the event is being invoked. It stays silent for 1 and first runs for 2,
  // giving 200 after this one's 20.
  event.AddListener([&](int v) {
    got.push_back(v * 10);
    event.AddListener([&](int w) { got.push_back(w * 100); });
  });
  event.Invoke(1);
  EXPECT_EQ(got, (std::vector<int>{1, 10}));
  event.RemoveListener(first);
  got.clear();
  event.Invoke(2);
  EXPECT_EQ(got, (std::vector<int>{20, 200}));
}
