/*
 * Turns simulated touches on a play area that fills the canvas into runner motion and checks
 * position, stop reason and start handover. SteeringScene owns the application, sends pointer
 * events through its EventSystem and advances it in fixed ticks. Control runs in a set order:
 * StopMove with FingerUp opens input, the first press hands over a start callback, calling that
 * back starts the runner and anchors the steering, and drags then place it sideways. Expected
 * positions come from Steered and are mostly compared exactly, so the order of its float
 * operations matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/player/PlayerMover.h"
#include "game/player/StopMoveType.h"
#include "game/ui/MoveController.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;

// One tick of this length moves a started runner by speed times 0.02, which the speed test counts
// on.
constexpr double kStep = 0.02;
// Half the width of the band the runner may stand in, until SetMaxSizeX changes it.
constexpr float kMaxX = 2.0f;

// The play screen's touch area over a phone screen whose canvas is not a round number of
// units wide, the runner's mover, and the game manager's start action, which keeps the start
// callback so the test can call it back like the camera move would.
class SteeringScene {
 public:
  // The window's shape and how its canvas scales; the level scene's keeps all of its 1080 x 1920
  // reference canvas in view (Expand).
  explicit SteeringScene(int width = 1170, int height = 2532,
                         engine::ScreenMatchMode match = engine::ScreenMatchMode::MatchWidthOrHeight)
      : match_(match), fingerY_(static_cast<float>(height) / 2), application_(MakeServices(), 7) {
    // The window gets its size before the scene loads, so the canvas is laid out for the shape
    // under test.
    screen_.Resize(width, height);
    application_.AddScene([this](Scene& scene) { Build(scene); });
    application_.LoadSceneNow(0);
  }
  // The build and start callbacks capture this object's address, so a copy would leave them
  // working on the original.
  SteeringScene(const SteeringScene&) = delete;
  SteeringScene& operator=(const SteeringScene&) = delete;
  // The registry outlives the scene, so the slot is emptied before the manager it points to goes
  // away with the application.
  ~SteeringScene() { Global::screensManager = nullptr; }

  PlayerMover& mover() { return *mover_; }
  // Measured in canvas units, while finger positions are in window pixels; at 540 x 960 with
  // Expand the window is 540 pixels wide but the canvas 1080 units.
  float canvasWidth() const { return Global::screensManager->canvasSizeX; }
  float x() const { return mover_->transform().position().x; }
  float z() const { return mover_->transform().position().z; }

  void Press(int finger, float fingerX) { Events().PointerDown(finger, {fingerX, fingerY_}); }
  void Drag(int finger, float fingerX) { Events().PointerMove(finger, {fingerX, fingerY_}); }
  // Lifts the finger where it last was, so a release adds no travel of its own.
  void Release(int finger) { Events().PointerUp(finger, Events().pointer(finger)->position); }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) application_.Tick(kStep);
  }
  // Whether the runner goes forward over the next physics ticks.
  bool Advances() {
    // This is not a pure query: a moving runner goes three ticks further with each call. Its x
    // stays as it was, so steering checks may follow.
    const float before = z();
    Ticks(3);
    return z() > before;
  }
  // Needs an earlier press that was handed over, since that is what fills startCallback.
  void CallStartBack() { startCallback(); }

  // The intro has ended and the first touch has been handed over and called back.
  void StartRunning(float fingerX) {
    // Input has to be open before the press, because a press during the intro is ignored; the call
    // back then anchors at the pressed finger and the runner's current x.
    mover_->StopMove(StopMoveType::FingerUp);
    Press(0, fingerX);
    CallStartBack();
  }

  int startActions = 0;
  MoveController::StartCallback startCallback;

 private:
  engine::Services MakeServices() {
    engine::Services services;
    services.SetStore(store_);
    services.SetScreen(screen_);
    return services;
  }

  engine::EventSystem& Events() { return engine::EventSystem::Of(application_.scene()); }

  void Build(Scene& scene) {
    GameObject& canvas = engine::CreateUIObject(scene, "Canvas");
    auto& screens = scene.CreateObject("ScreensManager").AddComponent<ScreensManager>();
    screens.canvas = &canvas.AddComponent<engine::Canvas>();
    screens.canvas->SetScreenMatchMode(match_);
    GameObject& area = engine::CreateUIObject(scene, "PlayArea", &canvas.transform());
    auto* layout = area.GetComponent<engine::RectTransform>();
    // Anchors from corner to corner with no extra size stretch the area over the whole canvas, so
    // presses land on it in any window shape.
    layout->SetAnchorMin({0, 0});
    layout->SetAnchorMax({1, 1});
    layout->SetSizeDelta({0, 0});
    area.AddComponent<engine::Image>();
    auto& controller = area.AddComponent<MoveController>();
    mover_ = &scene.CreateObject("Player").AddComponent<PlayerMover>();
    // The action only counts and keeps the callback, which leaves a gap between touch and start
    // that the tests can fill with drags or a release.
    controller.Init(*mover_, [this](MoveController::StartCallback callback) {
      ++startActions;
      startCallback = std::move(callback);
    });
    // The scene begins in the intro state with input closed; tests that steer must first call
    // StopMove with FingerUp.
    mover_->StopMove(StopMoveType::AwakeAnim);
  }

  engine::ScreenMatchMode match_;
  float fingerY_;
  // The store and the screen are declared before the application because MakeServices hands them
  // over while the application is being constructed; they are also destroyed after it.
  engine::MemorySettingsStore store_;
  engine::Screen screen_;
  engine::Application application_;
  PlayerMover* mover_ = nullptr;
};

// The game's steering in single precision, in its order: difference, times 7.5, divided by
// the canvas width, times 1.5, added to the anchor.
float Steered(float anchorX, float downX, float dragX, float canvasWidth) {
  // From anchor 0.3 with the finger going from 500 to 431 on a canvas 1080 wide: -69 * 7.5 / 1080
  // * 1.5 is about -0.719, so x is about -0.419. Folding the factors into 11.25 could round
  // differently and break the exact comparisons.
  return anchorX + (dragX - downX) * 7.5f / canvasWidth * 1.5f;
}

// --- PlayerMover -------------------------------------------------------------------------------

TEST(PlayerMoverTest, MovesForwardOnlyWhileStartedAndInputIsOpen) {
  struct Case {
    const char* name;
    StopMoveType reason;
    bool advances;
  };
  for (const Case entry :
       {Case{"Intro", StopMoveType::AwakeAnim, false}, Case{"FingerUp", StopMoveType::FingerUp, true},
        Case{"RunOver", StopMoveType::GameEnd, false}}) {
    SCOPED_TRACE(entry.name);
    SteeringScene scene;
    scene.mover().StopMove(entry.reason);
    scene.mover().StartMove();
    EXPECT_EQ(scene.Advances(), entry.advances);
    // StartMove must leave the stop reason alone, since that reason is what tells whether input is
    // open.
    EXPECT_EQ(scene.mover().StopMoveType(), entry.reason);
  }
}

TEST(PlayerMoverTest, ASpeedChangeCountsFromTheNextTickAndDoesNotStartMotion) {
  SteeringScene scene;
  scene.mover().StopMove(StopMoveType::FingerUp);
  scene.mover().SetMoveSpeed(8.0f);
  // The speed is set but StartMove has not been called, so the runner stays put.
  EXPECT_FALSE(scene.Advances());

  scene.mover().StartMove();
  scene.Ticks(1);
  EXPECT_FLOAT_EQ(scene.z(), 8.0f * 0.02f);
  scene.mover().SetMoveSpeed(4.0f);
  scene.Ticks(1);
  // The first tick adds 8 * 0.02 = 0.16 and the second 4 * 0.02 = 0.08, so the lower speed does
  // not touch ground already covered.
  EXPECT_FLOAT_EQ(scene.z(), 8.0f * 0.02f + 4.0f * 0.02f);
  EXPECT_FLOAT_EQ(scene.x(), 0.0f);
}

TEST(PlayerMoverTest, PlacesTheRunnerInsideItsBandOnlyWhileInputIsOpen) {
  struct Case {
    float value;
    float placed;
  };
  SteeringScene scene;
  scene.mover().transform().SetPosition({0.5f, 1.25f, 3.0f});
  scene.mover().SetMovePosX(1.0f);
  EXPECT_EQ(scene.x(), 0.5f) << "the intro keeps the runner where it is";

  scene.mover().StopMove(StopMoveType::FingerUp);
  // Values beyond the band are clamped to its edge, and the edge itself is allowed: 2.5 becomes 2,
  // -7 becomes -2 and -2 stays.
  for (const Case entry : {Case{1.5f, 1.5f}, Case{2.5f, kMaxX}, Case{-7.0f, -kMaxX}, Case{-2.0f, -2.0f}}) {
    scene.mover().SetMovePosX(entry.value);
    EXPECT_EQ(scene.x(), entry.placed) << entry.value;
  }
  // Sideways placement must leave height and forward position as they were.
  EXPECT_EQ(scene.mover().transform().position(), (Vector3{-2.0f, 1.25f, 3.0f}));

  scene.mover().SetMaxSizeX(1.0f);
  scene.mover().SetMovePosX(1.5f);
  EXPECT_EQ(scene.x(), 1.0f);

  scene.mover().StopMove(StopMoveType::GameEnd);
  // Zero lies inside the band, so only the ended run can be the reason it is ignored.
  scene.mover().SetMovePosX(0.0f);
  EXPECT_EQ(scene.x(), 1.0f);
}

// --- MoveController ---------------------------------------------------------------------------

TEST(MoveControllerTest, TheFirstTouchOnlyHandsOverTheStartAndItsCallBackAnchorsAtTheLiveFinger) {
  SteeringScene scene;
  scene.mover().transform().SetPosition({0.3f, 0, 0});
  scene.mover().StopMove(StopMoveType::FingerUp);

  scene.Press(0, 300);
  ASSERT_EQ(scene.startActions, 1);
  EXPECT_FALSE(scene.Advances());
  // Until the game manager calls back, drags do not steer.
  scene.Drag(0, 500);
  EXPECT_EQ(scene.x(), 0.3f);

  scene.CallStartBack();
  EXPECT_TRUE(scene.Advances());
  // The anchor is where the finger is now, not where it pressed.
  scene.Drag(0, 431);
  // Measured from 500 the finger went 69 pixels left; measured from the press at 300 it would have
  // gone 131 right, so the two anchors cannot be confused.
  EXPECT_EQ(scene.x(), Steered(0.3f, 500, 431, scene.canvasWidth()));
  scene.CallStartBack();
  scene.Drag(0, 431);
  EXPECT_EQ(scene.x(), Steered(0.3f, 500, 431, scene.canvasWidth())) << "a second call back changes nothing";

  scene.Release(0);
  scene.Press(0, 700);
  EXPECT_EQ(scene.startActions, 1) << "the start action is used once";
}

// Steering is absolute: each drag places the runner at the anchor plus the finger's whole
// travel since the press, clamped to the band without moving the anchor.
TEST(MoveControllerTest, EachDragPlacesTheRunnerByTheFingersTravelSinceTheAnchor) {
  SteeringScene scene;
  scene.StartRunning(500);
  // Lifting the finger lets the runner be placed at 1.1 by hand, and the next press takes that as
  // its anchor.
  scene.Release(0);
  scene.mover().SetMovePosX(1.1f);
  scene.Press(0, 500);
  const float width = scene.canvasWidth();
  ASSERT_GT(width, 0.0f);

  for (const float fingerX : {431.0f, 560.0f, 389.5f, 255.0f}) {
    scene.Drag(0, fingerX);
    EXPECT_EQ(scene.x(), Steered(1.1f, 500, fingerX, width)) << fingerX;
  }
  // One world unit takes a finger travel of a canvas width divided by 11.25.
  scene.Drag(0, 500 - width / 11.25f);
  // The factor 11.25 is 7.5 times 1.5. One unit left of 1.1 is 0.1, with a tolerance because the
  // finger position is itself rounded.
  EXPECT_NEAR(scene.x(), 0.1f, 1e-4f);

  scene.Drag(0, 1100);
  EXPECT_EQ(scene.x(), kMaxX);
  scene.Drag(0, 520);
  EXPECT_EQ(scene.x(), Steered(1.1f, 500, 520, width))
      << "back off the edge once the finger re-enters the band";
  scene.Drag(0, 0);
  EXPECT_EQ(scene.x(), -kMaxX);
}

struct WindowShape {
  const char* name;
  int width;
  int height;
  // Whether a drag from the centre to the edge reached the road's edge with the canvas's width.
  bool canvasReaches;

  friend void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.name; }
};

class NarrowWindowSteeringTest : public testing::TestWithParam<WindowShape> {};

TEST_P(NarrowWindowSteeringTest, FromAPressAtTheCentreADragToEitherEdgeReachesTheRoadsEdge) {
  const WindowShape& shape = GetParam();
  SteeringScene scene(shape.width, shape.height, engine::ScreenMatchMode::Expand);
  const float centre = static_cast<float>(shape.width) / 2;
  scene.StartRunning(centre);
  const float width = scene.canvasWidth();
  // Checks the table's flag against the plain formula. With Expand the canvas is at least 1080
  // units wide, so half of a 384 pixel window gives 192 * 11.25 / 1080 = 2, just the edge, while
  // 383 pixels give about 1.995.
  ASSERT_EQ(Steered(0, centre, 0, width) <= -kMaxX, shape.canvasReaches) << "the canvas alone";

  scene.Drag(0, 0);
  EXPECT_EQ(scene.x(), -kMaxX);
  scene.Drag(0, static_cast<float>(shape.width));
  EXPECT_EQ(scene.x(), kMaxX);
  // Where the canvas reaches the edges, steering is exactly what it always was.
  if (!shape.canvasReaches) return;
  scene.Drag(0, centre + 95);
  EXPECT_EQ(scene.x(), Steered(0, centre, centre + 95, width));
}

// A low window falls short as well: 844 x 390 stretches the canvas to about 4155 units, so half
// the width steers only about 1.14.
INSTANTIATE_TEST_SUITE_P(
    Windows, NarrowWindowSteeringTest,
    testing::Values(WindowShape{"Narrowest", 300, 500, false}, WindowShape{"SmallPhone", 320, 568, false},
                    WindowShape{"JustTooNarrow", 383, 700, false}, WindowShape{"WideEnough", 384, 683, true},
                    WindowShape{"Phone", 412, 915, true}, WindowShape{"Portrait", 540, 960, true},
                    WindowShape{"Landscape", 1366, 768, true},
                    WindowShape{"PhoneOnItsSide", 844, 390, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveControllerTest, TheUsualPortraitWindowSteersAsEver) {
  SteeringScene scene(540, 960, engine::ScreenMatchMode::Expand);
  scene.StartRunning(270);
  scene.Drag(0, 365);
  // A fixed number that does not go through Steered: 95 * 7.5 / 1080 * 1.5 = 0.9896.
  EXPECT_NEAR(scene.x(), 0.9896f, 1e-4f) << "95 pixels at 540 wide";
}

TEST(MoveControllerTest, LiftingTheLastFingerStopsAtOnceAndTheNextPressReanchorsWithoutAJump) {
  SteeringScene scene;
  scene.StartRunning(600);
  scene.Drag(0, 700);
  const float steered = scene.x();
  ASSERT_NE(steered, 0.0f);

  scene.Release(0);
  EXPECT_FALSE(scene.Advances());
  EXPECT_EQ(scene.x(), steered);
  EXPECT_EQ(scene.mover().StopMoveType(), StopMoveType::FingerUp);

  scene.Press(0, 200);
  // The press only sets a new anchor at the current x; the runner moves sideways with the next
  // drag.
  EXPECT_EQ(scene.x(), steered);
  EXPECT_TRUE(scene.Advances());
  scene.Drag(0, 260);
  EXPECT_EQ(scene.x(), Steered(steered, 200, 260, scene.canvasWidth()));
}

TEST(MoveControllerTest, ASecondFingerNeitherAnchorsNorSteersAndLiftingItKeepsTheRunnerGoing) {
  SteeringScene scene;
  scene.StartRunning(500);
  scene.Drag(0, 540);
  const float first = scene.x();

  scene.Press(1, 900);
  EXPECT_EQ(scene.x(), first);
  scene.Drag(0, 600);
  scene.Drag(1, 100);
  EXPECT_EQ(scene.x(), first) << "no drag steers while two fingers are held";

  scene.Release(1);
  EXPECT_TRUE(scene.Advances());
  // The remaining finger steers again from the first press's anchor.
  scene.Drag(0, 610);
  // The travel counts from 500 although part of it was made while two fingers were down, so the
  // runner catches up with the finger on this drag.
  EXPECT_EQ(scene.x(), Steered(0.0f, 500, 610, scene.canvasWidth()));

  scene.Release(0);
  EXPECT_FALSE(scene.Advances());
}

TEST(MoveControllerTest, AFingerHeldThroughTheIntroKeepsEveryTouchIgnoredUntilAllAreLifted) {
  SteeringScene scene;
  // Pressed while the intro still has input closed, this finger starts nothing but counts as held
  // from here on.
  scene.Press(0, 400);
  scene.mover().StopMove(StopMoveType::FingerUp);

  scene.Press(1, 500);
  EXPECT_EQ(scene.startActions, 0) << "a second finger while one is held is ignored";
  scene.Release(1);
  scene.Release(0);
  EXPECT_EQ(scene.startActions, 0);

  scene.Press(1, 500);
  // Finger 1 starts the run here, so what matters is that no other finger is down and not which
  // finger it is.
  EXPECT_EQ(scene.startActions, 1);
}

TEST(MoveControllerTest, AFingerLiftedBeforeTheCallBackLeavesTheRunnerStandingUntilTheNextPress) {
  SteeringScene scene;
  scene.mover().StopMove(StopMoveType::FingerUp);
  scene.Press(0, 400);
  scene.Release(0);

  scene.CallStartBack();
  // With no finger down the call back does not set the runner going, but the handover is done: the
  // next press starts it without a second call back.
  EXPECT_FALSE(scene.Advances());

  scene.Press(0, 450);
  EXPECT_TRUE(scene.Advances());
  scene.Drag(0, 400);
  EXPECT_EQ(scene.x(), Steered(0.0f, 450, 400, scene.canvasWidth()));
}

TEST(MoveControllerTest, AfterTheRunEndsTouchesChangeNothing) {
  SteeringScene scene;
  scene.StartRunning(500);
  scene.Drag(0, 560);
  scene.mover().StopMove(StopMoveType::GameEnd);
  const Vector3 stopped = scene.mover().transform().position();

  scene.Drag(0, 900);
  scene.Release(0);
  scene.Press(0, 100);
  scene.Drag(0, 300);
  EXPECT_FALSE(scene.Advances());
  scene.Release(0);

  EXPECT_EQ(scene.mover().transform().position(), stopped);
  // A release normally leaves FingerUp as the reason; replacing GameEnd with it would open input
  // again after the run.
  EXPECT_EQ(scene.mover().StopMoveType(), StopMoveType::GameEnd);
}

}  // namespace
}  // namespace game
