// The sweep behind the spinning knife: it trails the blade whichever way it spins, grows with
// the speed of the spin, and goes when the knife stops or another knife holder comes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/sdl/render/KnifeTrail.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/anim/RotationAnim.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;

class KnifeTrailTest : public ::testing::Test {
 protected:
  GameObject& AddHolder() {
    GameObject& holder = fixture_.scene().CreateObject("knife holder");
    holder.AddComponent<game::RotationAnim>();
    return holder;
  }
  // Frames of 1/60 s with the holder spinning by `degrees` a physics step, as the player spins it.
  void Spin(GameObject& holder, float degrees, int frames) {
    holder.GetComponent<game::RotationAnim>()->StartAnim({0, 0, degrees});
    for (int i = 0; i < frames; ++i) {
      fixture_.Frames(1);
      trail_.Update(&holder, static_cast<float>(testing_support::SceneFixture::kFrame));
    }
  }

  testing_support::SceneFixture fixture_;
  app::KnifeTrail trail_;
};

TEST_F(KnifeTrailTest, TrailsBehindTheBladeWhicheverWayItSpinsAndLongerTheFasterItSpins) {
  struct Case {
    float degreesPerStep;
    float shortestArc;
    float longestArc;
  };
  // A step is 1/50 s: 5 degrees a step is 250 a second, 20 is fire mode's 1000.
  for (const Case& c : {Case{5, 15, 40}, Case{-5, 15, 40}, Case{20, 80, 140}, Case{-20, 80, 140}}) {
    SCOPED_TRACE(c.degreesPerStep);
    GameObject& holder = AddHolder();
    // Long enough to turn through a whole circle, where the holder's angle wraps.
    Spin(holder, c.degreesPerStep, 90);
    const std::vector<float> turns = trail_.Turns();
    ASSERT_FALSE(turns.empty());
    float last = 0;
    for (float turn : turns) {
      EXPECT_LT(turn * c.degreesPerStep, 0) << "behind the blade, not ahead of it";
      EXPECT_GT(std::abs(turn), std::abs(last)) << "nearest first";
      last = turn;
    }
    EXPECT_GT(std::abs(last), c.shortestArc);
    EXPECT_LT(std::abs(last), c.longestArc);
  }
}

TEST_F(KnifeTrailTest, GoesSoonAfterTheKnifeStopsAndStartsAfreshWithAnotherHolder) {
  GameObject& holder = AddHolder();
  Spin(holder, 20, 30);
  holder.GetComponent<game::RotationAnim>()->Stop();
  for (int i = 0; i < 30; ++i)
    trail_.Update(&holder, static_cast<float>(testing_support::SceneFixture::kFrame));
  EXPECT_TRUE(trail_.Turns().empty()) << "half a second after the knife stopped";

  Spin(holder, 20, 30);
  GameObject& reloaded = AddHolder();
  reloaded.transform().SetLocalEulerAngles({0, 0, 90});
  trail_.Update(&reloaded, static_cast<float>(testing_support::SceneFixture::kFrame));
  EXPECT_TRUE(trail_.Turns().empty()) << "a new level's knife has not spun yet";
  trail_.Update(nullptr, static_cast<float>(testing_support::SceneFixture::kFrame));
  EXPECT_TRUE(trail_.Turns().empty()) << "no runner";
}

}  // namespace
