// Thousands of random touch streams on a real level: several fingers, presses never released,
// releases never pressed, points off the window, bursts of events in one frame. After every
// frame the level must still make sense.
#include <gtest/gtest.h>

#include <random>

#include "app/headless/HeadlessServices.h"
#include "app/play/LevelView.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "game/managers/PrefsKeys.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "scene/LevelScene.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The course of a level only moves forward; the two endings share the last step.
int Step(app::Outcome outcome) {
  switch (outcome) {
    case app::Outcome::Intro:
      return 0;
    case app::Outcome::Menu:
      return 1;
    case app::Outcome::Starting:
      return 2;
    case app::Outcome::Running:
      return 3;
    case app::Outcome::Finish:
      return 4;
    case app::Outcome::Won:
    case app::Outcome::Lost:
      return 5;
  }
  // No enumerator leads here. An outcome value outside the enum would give -1, which is below the
  // lowest furthest step of 0 and so fails the order check.
  return -1;
}

// Tries the root objects in order and returns the first match found at or under one of them, or
// null when no root holds a T.
template <class T>
T* FindInScene(engine::Scene& scene) {
  for (engine::GameObject* root : scene.RootObjects()) {
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  }
  return nullptr;
}

// Turns a seed into a stream of pointer events. Finger, place and kind are drawn independently, so
// releases without a press and presses left open arise by themselves. With a fixed seed and the
// same standard library, the draws repeat from run to run.
class Fuzzer {
 public:
  explicit Fuzzer(unsigned seed) : random_(seed) {}

  void Burst(engine::EventSystem& events) {
    // One frame in four gets 5 to 25 events, the others 0 to 2. That averages about 4.5 a frame,
    // or some 27000 over 6000 frames.
    const int count = Pick(0, 3) == 0 ? Pick(5, 25) : Pick(0, 2);
    for (int i = 0; i < count; ++i) {
      const int finger = Pick(0, 4);
      // Points reach 80 beyond the window on each side. Braces evaluate left to right, so x is
      // always drawn before y.
      const engine::Vector2 at{static_cast<float>(Pick(-80, kWidth + 80)),
                               static_cast<float>(Pick(-80, kHeight + 80))};
      // Four of the six values fall to the default, so moves outnumber presses and releases four
      // to one.
      switch (Pick(0, 5)) {
        case 0:
          events.PointerDown(finger, at);
          ++streams_;
          break;
        case 1:
          events.PointerUp(finger, at);
          break;
        default:
          events.PointerMove(finger, at);
          break;
      }
    }
    // Happens about once in 401 frames, so roughly 15 times in the whole run.
    if (Pick(0, 400) == 0) events.CancelAll();
  }

  int streams() const { return streams_; }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::mt19937 random_;
  int streams_ = 0;
};

}  // namespace

TEST(PointerStressTest, RandomTouchStreamsNeverBreakTheLevel) {
  engine::MemorySettingsStore store;
  app::HeadlessServices services(store, kWidth, kHeight);
  engine::Application application(services.Links(), 11);
  application.AddScene(scene::BuildLevelScene);
  application.LoadSceneNow(0);
  Fuzzer fuzzer(5);
  int load = -1;
  int furthest = 0;
  int furthestEver = 0;
  std::unique_ptr<app::LevelView> view;
  for (int frame = 0; frame < 6000; ++frame) {
    // Fetched again each frame, because a tick can load another scene.
    engine::Scene& scene = application.scene();
    if (application.loadCount() != load) {
      load = application.loadCount();
      view = std::make_unique<app::LevelView>(scene, store.GetInt(game::PrefsKeys::LEVEL));
      furthest = 0;
    }
    fuzzer.Burst(engine::EventSystem::Of(scene));
    application.Tick(1.0 / 60.0);
    // The tick loaded a scene, so the scene reference and the view belong to the previous load.
    // The next frame builds a new view before anything is checked.
    if (application.loadCount() != load) continue;
    SCOPED_TRACE("frame " + std::to_string(frame));

    const engine::GameObject* runner = scene.Find("Player");
    ASSERT_NE(runner, nullptr);
    ASSERT_LE(std::abs(runner->transform().position().x), 2.0f);
    const game::TakeProgress* bar = FindInScene<game::TakeProgress>(scene);
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->Progress(), 0);
    ASSERT_LE(bar->Progress(), bar->MaxProgress());
    ASSERT_EQ(bar->Progress(), store.GetInt(game::PrefsKeys::WEAPON_PROGRESS));
    const int step = Step(view->outcome());
    ASSERT_GE(step, furthest) << "the level went back to " << app::OutcomeName(view->outcome());
    furthest = step;
    furthestEver = std::max(furthestEver, step);
  }
  // Guards against a run that passes because hardly anything was pressed; about 4500 presses are
  // expected.
  EXPECT_GT(fuzzer.streams(), 2000);
  EXPECT_GE(furthestEver, Step(app::Outcome::Running)) << "the touches got the run going";
}
