/*
 * Drives a TakeProgress bar in a small scene and checks what it shows, which values it hands to
 * its owner to store, and when it reports full. BarScene fills in the bar's images, text and
 * animation and records both callbacks. A test calls Init first, then AddProgress or SetProgress,
 * and compares the recorded calls with the visible state. A table covers the starting values; the
 * other tests follow single slices, a bar that is already full and an owner that restarts the bar
 * during the report.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/anim/ShortScaleAnim.h"
#include "game/anim/ShortScaleAnimType.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::Scene;
using testing_support::SceneFixture;

// The weapon bar as the play screen holds it, with every call it makes to its owner written down.
class BarScene {
 public:
  BarScene()
      : fixture_([this](Scene& scene) {
          engine::GameObject& object = scene.CreateObject("TakeProgress");
          bar_ = &object.AddComponent<TakeProgress>();
          const auto image = [&](const char* name) {
            return &scene.CreateObject(name, &object.transform()).AddComponent<engine::Image>();
          };
          bar_->_currentImage = image("Current");
          bar_->_nextImage = image("Next");
          bar_->_progressImage = image("Fill");
          // The percent text and its pulse animation sit on the same object.
          engine::GameObject& text = scene.CreateObject("Percent", &object.transform());
          bar_->_percentText = &text.AddComponent<engine::Text>();
          bar_->_progressTextShortScaleAnim = &text.AddComponent<ShortScaleAnim>();
        }) {}

  TakeProgress& bar() { return *bar_; }
  std::string text() const { return bar_->_percentText->text(); }
  float fill() const { return bar_->_progressImage->fillAmount(); }
  ShortScaleAnimType pulse() const { return bar_->_progressTextShortScaleAnim->shortScaleAnimType; }
  // Clears the pulse so that a later Add can only come from the slice under test.
  void RestPulse() { bar_->_progressTextShortScaleAnim->shortScaleAnimType = ShortScaleAnimType::None; }

  // Init with callbacks that record; onFull runs `whenFull` as the game manager's would.
  void Init(int progress, int maxProgress, std::function<void()> whenFull = {}) {
    // The bar calls these after Init has returned, so whenFull is captured by copy. Capturing this
    // ties the callbacks to the BarScene, which must stay in place while the bar is used.
    bar_->Init(
        progress, maxProgress,
        [this, whenFull] {
          ++fullCount;
          // Calling an empty std::function throws, and most tests pass none.
          if (whenFull) whenFull();
        },
        [this](int value) { stored.push_back(value); });
  }

  int fullCount = 0;
  // Values in the order the bar handed them over, including the one Init writes; tests that look
  // at slices clear it first.
  std::vector<int> stored;

 private:
  // Must stay declared before fixture_: the builder passed to fixture_ sets this pointer, and a
  // later nullptr initializer would wipe it.
  TakeProgress* bar_ = nullptr;
  SceneFixture fixture_;
};

// One row of the table: stored and maxProgress go into Init, while text, written and fill are what
// must come out.
struct StartCase {
  const char* name;
  int stored;
  int maxProgress;
  const char* text;
  int written;
  float fill;

  // Makes gtest print the row's name in a failure instead of its raw bytes.
  friend void PrintTo(const StartCase& entry, std::ostream* out) { *out << entry.name; }
};

class TakeProgressStartTest : public testing::TestWithParam<StartCase> {};

constexpr int kMinInt = std::numeric_limits<int>::min();
constexpr int kMaxInt = std::numeric_limits<int>::max();

TEST_P(TakeProgressStartTest, ShowsTheClampedStoredValueInGroupedDigitsAndWritesItBack) {
  const StartCase& entry = GetParam();
  BarScene scene;

  scene.Init(entry.stored, entry.maxProgress);

  EXPECT_EQ(scene.text(), entry.text);
  // Init writes exactly once, even when clamping changed nothing: 1 of 3 still writes 1.
  EXPECT_EQ(scene.stored, std::vector<int>{entry.written});
  EXPECT_EQ(scene.bar().Progress(), entry.written);
  EXPECT_EQ(scene.bar().MaxProgress(), entry.maxProgress);
  EXPECT_FLOAT_EQ(scene.fill(), entry.fill);
  // Even a bar that starts full has not been filled by a slice.
  EXPECT_EQ(scene.fullCount, 0);
}

// The value is clamped to the range from 0 to the maximum: 150 of 100 gives 100 and a fill of 1,
// and -3 gives 0. With a maximum of 0, a stored 5 becomes 0 and the fill must be 0, not the NaN of
// 0/0. The row names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, TakeProgressStartTest,
    testing::Values(StartCase{"Empty", 0, 100, "0/100", 0, 0.0f},
                    StartCase{"Partial", 1, 3, "1/3", 1, 1.0f / 3.0f},
                    StartCase{"AboveTheMaximum", 150, 100, "100/100", 100, 1.0f},
                    StartCase{"Negative", -3, 100, "0/100", 0, 0.0f},
                    StartCase{"FourDigits", 1234, 5000, "1,234/5,000", 1234, 1234.0f / 5000.0f},
                    StartCase{"Millions", 1234567, 2000000, "1,234,567/2,000,000", 1234567,
                              1234567.0f / 2000000.0f},
                    StartCase{"ThreeDigitsStayUngrouped", 999, 1000, "999/1,000", 999, 0.999f},
                    StartCase{"NoMaximumShowsAnEmptyBar", 5, 0, "0/0", 0, 0.0f},
                    StartCase{"LowestStored", kMinInt, 100, "0/100", 0, 0.0f},
                    StartCase{"LargestMaximum", kMaxInt, kMaxInt, "2,147,483,647/2,147,483,647", kMaxInt, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TakeProgressTest, EachSliceAddsOnePointAndOnlyTheFillingSliceReportsFull) {
  BarScene scene;
  scene.Init(0, 3);
  scene.stored.clear();

  scene.bar().AddProgress();
  EXPECT_EQ(scene.pulse(), ShortScaleAnimType::Add);
  EXPECT_EQ(scene.text(), "1/3");
  scene.bar().AddProgress();
  // At 2 of 3 nothing is reported yet; the third slice makes the one report.
  EXPECT_EQ(scene.fullCount, 0);
  scene.bar().AddProgress();

  EXPECT_EQ(scene.stored, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(scene.fullCount, 1);
  EXPECT_EQ(scene.text(), "3/3");
  EXPECT_FLOAT_EQ(scene.fill(), 1.0f);
}

// A bar can start full: a saved value at or above the maximum, which a kill in the middle of an
// unlock may leave. Its first slice reports full, so the owner's unlock still comes.
TEST(TakeProgressTest, ASliceOnABarThatIsFullAlreadyReportsFullWithoutChangingIt) {
  struct Case {
    const char* name;
    int stored;
    bool setFullLater;
  };
  // The first two rows are full after Init, the second through clamping 150 to 100. The third
  // becomes full through SetProgress, which must stay as silent as Init.
  for (const Case c : {Case{"StoredAtTheMaximum", 100, false}, Case{"StoredAboveIt", 150, false},
                       Case{"SetFullAfterInit", 0, true}}) {
    SCOPED_TRACE(c.name);
    BarScene scene;
    scene.Init(c.stored, 100);
    if (c.setFullLater) scene.bar().SetProgress(100, 100);
    EXPECT_EQ(scene.fullCount, 0) << "neither Init nor SetProgress reports full";
    scene.stored.clear();
    scene.RestPulse();

    scene.bar().AddProgress();

    EXPECT_EQ(scene.fullCount, 1);
    // One more point would make 101; the value stays at the maximum while the report and the pulse
    // still happen.
    EXPECT_EQ(scene.bar().Progress(), 100);
    EXPECT_EQ(scene.text(), "100/100");
    EXPECT_TRUE(scene.stored.empty()) << "the value did not change";
    EXPECT_EQ(scene.pulse(), ShortScaleAnimType::Add);
  }
}

// The game manager answers a full bar with a new, larger maximum and an empty bar, within
// the same slice: the stored value never stays at the maximum.
TEST(TakeProgressTest, TheOwnersRestartInsideTheFullReportLeavesZeroStored) {
  BarScene scene;
  // The slice raises 1 to 2 and stores 2, then reports full; the callback sets 0 of 3 and 0 is
  // stored. The bar must not write or draw its old values after the callback returns, or the
  // restart would be lost.
  scene.Init(1, 2, [&scene] { scene.bar().SetProgress(0, 3); });
  scene.stored.clear();

  scene.bar().AddProgress();

  EXPECT_EQ(scene.stored, (std::vector<int>{2, 0}));
  EXPECT_EQ(scene.fullCount, 1);
  EXPECT_EQ(scene.text(), "0/3");
  EXPECT_FLOAT_EQ(scene.fill(), 0.0f);
  // Counts against the new maximum: 1 of 3 is not full, so there is no second report.
  scene.bar().AddProgress();
  EXPECT_EQ(scene.text(), "1/3");
  EXPECT_EQ(scene.fullCount, 1);
}

}  // namespace
}  // namespace game
