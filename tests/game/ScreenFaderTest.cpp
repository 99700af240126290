/*
 * Steps fading elements, whole screens, the screens manager and safe-area panels through small
 * scenes and checks alpha, active state, sibling order, anchors and callback counts. A builder
 * lambda fills each scene while its fixture is constructed and hands pointers back to the test,
 * which then acts on the objects and runs frames of 0.02 s. FaderScene wraps one element for the
 * fade tests, WithParts gives screens the child widgets they use, and ScreenScene loads its scene
 * a second time so that it starts with a chosen display. The manager and panel tests share the
 * Global registry, so their fixtures clean it after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/ui/CanvasGroupAlphaAnim.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/UIScreen.h"
#include "game/ui/buttons/LongPressButton.h"
#include "game/ui/safearea/SafeAreaPanel.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector2;
using testing_support::SceneFixture;
using Type = CanvasGroupAlphaAnimType;

// 0.33 s of 0.02 s steps, the last one overshooting.
constexpr int kFadeSteps = 17;
// About 0.0606 of alpha per step: 16 steps reach 0.9697, and the 17th would pass 1, so the fade
// has to end there at exactly 1.
constexpr float kAlphaPerStep = 0.02f / 0.33f;
// Allowance for float rounding in the middle of a fade; the end states 0 and 1 are compared
// exactly.
constexpr float kRounding = 1e-5f;

// How the scene data leaves an element before the game touches it.
struct ElementData {
  // Disabled lets a completed hide switch the object off; Enabled leaves it on at alpha 0.
  Type type = Type::Disabled;
  bool active = true;
  // Without a value the object has no canvas group of its own.
  std::optional<float> alpha = 1.0f;
};

// One fading element, stepped by frames of exactly one physics step.
class FaderScene {
 public:
  // The builder runs inside the constructor of fixture_ and stores the new component through this,
  // so fader() can be used as soon as the constructor returns.
  explicit FaderScene(ElementData data = {})
      : fixture_([this, data](Scene& scene) {
          GameObject& object = scene.CreateObject("Element");
          fader_ = &object.AddComponent<CanvasGroupAlphaAnim>();
          fader_->Init(data.type);
          if (data.alpha) object.AddComponent<engine::CanvasGroup>().SetAlpha(*data.alpha);
          // Switched off while the scene is still being built, so an inactive element has never
          // been activated when the test begins and its creation hook has yet to run.
          object.SetActive(data.active);
        }) {}

  CanvasGroupAlphaAnim& fader() { return *fader_; }
  GameObject& object() { return fader_->gameObject(); }
  bool active() { return object().activeSelf(); }
  // Needs a canvas group on the object; an element built without one has none until the fader adds
  // it.
  float alpha() { return object().GetComponent<engine::CanvasGroup>()->alpha(); }
  // At a time scale of 1 each frame is one fade step; at 0.5 it takes two frames to make a step.
  void Steps(int count) { fixture_.Frames(count, 0.02); }
  SceneFixture& fixture() { return fixture_; }

 private:
  // Must stay above fixture_: members are initialized in order of declaration, and placed below it
  // this null would overwrite the pointer the builder has just stored.
  CanvasGroupAlphaAnim* fader_ = nullptr;
  SceneFixture fixture_;
};

// Counts the calls of a completion callback and notes whether the element was still on at each.
struct Callback {
  int calls = 0;
  // Holds one entry per call, so comparing it with a one-element vector checks the count and the
  // state together.
  std::vector<bool> activeAtCall;

  // The returned function refers to this object and to the scene, so both must stay alive and in
  // place while the fader may still call it. Passing the same Callback to several calls adds up
  // their counts.
  std::function<void()> For(FaderScene& scene) {
    return [this, &scene] {
      ++calls;
      activeAtCall.push_back(scene.active());
    };
  }
};

// --- Fades ----------------------------------------------------------------------------------

TEST(FaderFadeTest, FadeInStartsFromZeroEvenAtFullOpacityRisesLinearlyAndCallsBackOnceAtTheEnd) {
  // Alpha starts at 1 although the element is off, so the test can tell a fade that resets alpha
  // to 0 from one that goes on from the stored value.
  FaderScene element({.type = Type::Disabled, .active = false, .alpha = 1.0f});
  Callback shown;

  element.fader().Show(true, shown.For(element));
  EXPECT_TRUE(element.active());
  EXPECT_EQ(element.alpha(), 0) << "an inactive element fades in from nothing";

  // Covers steps 1 to 16; after step 5, for example, alpha should be about 0.303. The assertion
  // stops at the first wrong step instead of reporting the rest as well.
  for (int step = 1; step < kFadeSteps; ++step) {
    element.Steps(1);
    ASSERT_NEAR(element.alpha(), step * kAlphaPerStep, kRounding) << "step " << step;
  }
  EXPECT_EQ(shown.calls, 0);
  element.Steps(1);
  EXPECT_EQ(element.alpha(), 1);
  EXPECT_EQ(shown.calls, 1);
  // Ten more steps would expose a fade that keeps running, or calls back again, after it has
  // reached the end.
  element.Steps(10);
  EXPECT_EQ(shown.calls, 1);
  EXPECT_TRUE(element.active());
}

// Runs the same fade-out once for each type, since the type decides only what happens to the
// object after the callback.
class FaderHideTest : public testing::TestWithParam<Type> {};

TEST_P(FaderHideTest, FadeOutCallsBackWhileStillOnThenSwitchesOffByType) {
  FaderScene element({.type = GetParam()});
  Callback hidden;

  element.fader().Hide(true, hidden.For(element));
  element.Steps(kFadeSteps - 1);
  // 16 of the 17 steps leave about 0.03 of alpha, so the fade is still running and nothing may
  // have been called yet.
  EXPECT_NEAR(element.alpha(), 1 - (kFadeSteps - 1) * kAlphaPerStep, kRounding);
  EXPECT_EQ(hidden.calls, 0);
  element.Steps(1);

  EXPECT_EQ(element.alpha(), 0);
  // The callback has to come before the object is switched off, so it sees the element active for
  // the Disabled type too.
  EXPECT_EQ(hidden.activeAtCall, std::vector<bool>{true});
  EXPECT_EQ(element.active(), GetParam() == Type::Enabled);
}

INSTANTIATE_TEST_SUITE_P(Types, FaderHideTest, testing::Values(Type::Disabled, Type::Enabled),
                         [](const auto& info) {
                           return info.param == Type::Disabled ? "Disabled" : "Enabled";
                         });

// A start state, the call to make and the end state expected from it. The name becomes part of the
// test's name, so it must be unique in the suite and made of letters and digits.
struct JumpCase {
  const char* name;
  ElementData data;
  bool show;
  bool activeAfter;
  float alphaAfter;
};

class FaderJumpTest : public testing::TestWithParam<JumpCase> {};

TEST_P(FaderJumpTest, WithoutAnimationGoesStraightToTheEndStateAndCallsBackAtOnce) {
  const JumpCase& jump = GetParam();
  FaderScene element(jump.data);
  Callback done;

  if (jump.show) {
    element.fader().Show(false, done.For(element));
  } else {
    element.fader().Hide(false, done.For(element));
  }
  // Checked before any frame has run, so the callback and the end state must come from within the
  // call itself.
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(element.active(), jump.activeAfter);
  EXPECT_EQ(element.alpha(), jump.alphaAfter);
  // 20 steps are more than a whole fade takes, so one started by mistake would have changed alpha
  // or called back by now.
  element.Steps(kFadeSteps + 3);
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(element.alpha(), jump.alphaAfter) << "no fade follows";
}

// Both shows begin at alpha 0, once with the object off and once with it on; both hides begin at
// full opacity and differ only in type.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaderJumpTest,
    testing::Values(
        JumpCase{
            "ShowHiddenInactive", {.type = Type::Disabled, .active = false, .alpha = 0.0f}, true, true, 1},
        JumpCase{"ShowHiddenActive", {.type = Type::Enabled, .active = true, .alpha = 0.0f}, true, true, 1},
        JumpCase{"HideSwitchesOff", {.type = Type::Disabled}, false, false, 0},
        JumpCase{"HideKeepsOn", {.type = Type::Enabled}, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Two elements cover two sides of one rule: a show on an element that is on and at least partly
// visible calls back at once and starts no new fade. If a fade is already running, the new
// callback also takes the place of the stored one.
TEST(FaderFadeTest, ShowOnAVisibleElementCallsBackAtOnceAndARunningFadeInCallsItAgainAtItsEnd) {
  FaderScene element;
  Callback again;
  element.fader().Show(true, again.For(element));
  EXPECT_EQ(again.calls, 1);
  EXPECT_EQ(element.alpha(), 1);
  element.Steps(kFadeSteps);
  EXPECT_EQ(element.alpha(), 1);
  EXPECT_EQ(again.calls, 1) << "a shown element starts no fade";

  FaderScene fading({.active = false, .alpha = 0.0f});
  Callback first;
  Callback second;
  fading.fader().Show(true, first.For(fading));
  // Five steps bring alpha to about 0.303, visible enough for the next show to count the element
  // as shown.
  fading.Steps(5);
  const float midway = fading.alpha();
  fading.fader().Show(true, second.For(fading));
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(fading.alpha(), midway) << "the fade goes on where it was";
  // The 12 steps left over from the first fade are enough to reach 1, which they would not be if
  // the second show had started again from 0.
  fading.Steps(kFadeSteps - 5);

  EXPECT_EQ(fading.alpha(), 1);
  EXPECT_EQ(first.calls, 0) << "the earlier callback was replaced";
  EXPECT_EQ(second.calls, 2);
}

// Show finds the element active and partly visible, so it neither stops nor reverses the fade-out.
// It only calls back and stores its callback, which the end of the fade-out then calls in place of
// the one given to Hide.
TEST(FaderFadeTest, ShowDuringAFadeOutCallsBackAtOnceAndAgainWhenTheElementHasGoneOff) {
  FaderScene element({.type = Type::Disabled});
  Callback hidden;
  Callback shown;

  element.fader().Hide(true, hidden.For(element));
  element.Steps(5);
  element.fader().Show(true, shown.For(element));
  EXPECT_EQ(shown.calls, 1);
  element.Steps(kFadeSteps - 5);

  EXPECT_EQ(hidden.calls, 0);
  // One call came from Show itself and one from the end of the fade-out, although by then the
  // element is hidden.
  EXPECT_EQ(shown.calls, 2);
  EXPECT_FALSE(element.active());
  EXPECT_EQ(element.alpha(), 0);
}

// Chooses which fade is under way when Hide is called; both cases must end the same way.
struct RestartCase {
  const char* name;
  bool fadingIn;
};

class FaderRestartTest : public testing::TestWithParam<RestartCase> {};

TEST_P(FaderRestartTest, HideDuringAFadeJumpsToFullOpacityAndFadesOutFromThere) {
  // A fade-in needs an element that is off and transparent, a fade-out one that is on and opaque.
  // The type stays at its default, Disabled, so the object has to be off at the end.
  FaderScene element({.active = !GetParam().fadingIn, .alpha = GetParam().fadingIn ? 0.0f : 1.0f});
  Callback earlier;
  Callback hidden;
  if (GetParam().fadingIn) {
    element.fader().Show(true, earlier.For(element));
  } else {
    element.fader().Hide(true, earlier.For(element));
  }
  // Alpha is now about 0.303 in the fade-in case and 0.697 in the fade-out case, so a value of 1
  // right after the next Hide can only come from a jump.
  element.Steps(5);

  element.fader().Hide(true, hidden.For(element));
  EXPECT_EQ(element.alpha(), 1);
  element.Steps(kFadeSteps - 1);
  EXPECT_NEAR(element.alpha(), 1 - (kFadeSteps - 1) * kAlphaPerStep, kRounding) << "a full-length fade";
  element.Steps(1);

  EXPECT_EQ(element.alpha(), 0);
  EXPECT_FALSE(element.active());
  // The callback of the interrupted fade is dropped, not called early.
  EXPECT_EQ(earlier.calls, 0);
  EXPECT_EQ(hidden.calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Fades, FaderRestartTest,
                         testing::Values(RestartCase{"DuringFadeIn", true},
                                         RestartCase{"DuringFadeOut", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Until the first step alpha is still 0, and Hide takes that as already hidden. It calls back,
// stores its callback over the one from Show and leaves the fade-in running, so the element ends
// up shown in spite of the later Hide.
TEST(FaderFadeTest, HideBeforeTheFirstStepOfAFadeInOnlyCallsBackAndTheElementEndsShown) {
  FaderScene element({.type = Type::Disabled, .active = false, .alpha = 0.0f});
  Callback shown;
  Callback hidden;

  element.fader().Show(true, shown.For(element));
  element.fader().Hide(true, hidden.For(element));
  EXPECT_EQ(hidden.calls, 1);
  EXPECT_EQ(element.alpha(), 0);
  element.Steps(kFadeSteps);

  EXPECT_TRUE(element.active());
  EXPECT_EQ(element.alpha(), 1);
  EXPECT_EQ(shown.calls, 0);
  EXPECT_EQ(hidden.calls, 2) << "the end of the fade-in calls the callback stored last";
}

// Both types with an animated hide, and Disabled also without animation, because none of these may
// change the outcome.
struct TransparentCase {
  const char* name;
  Type type;
  bool isAnim;
};

class FaderTransparentTest : public testing::TestWithParam<TransparentCase> {};

// A hide that finds alpha at 0 returns after the callback, before the step that switches the
// object off, so even the Disabled type stays on here.
// InitOpensOnTheBossIntroFromWhateverStateTheSceneLeftTheScreensIn meets the same rule with the
// game-over screen.
TEST_P(FaderTransparentTest, HideOfAnActiveTransparentElementCallsBackAndLeavesItOn) {
  FaderScene element({.type = GetParam().type, .active = true, .alpha = 0.0f});
  Callback hidden;

  element.fader().Hide(GetParam().isAnim, hidden.For(element));
  EXPECT_EQ(hidden.calls, 1);
  element.Steps(kFadeSteps + 3);

  EXPECT_TRUE(element.active());
  EXPECT_EQ(element.alpha(), 0);
  EXPECT_EQ(hidden.calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaderTransparentTest,
                         testing::Values(TransparentCase{"DisabledAnimated", Type::Disabled, true},
                                         TransparentCase{"DisabledAtOnce", Type::Disabled, false},
                                         TransparentCase{"EnabledAnimated", Type::Enabled, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FaderFadeTest, ShowAndHideWorkOnAnObjectThatWasNeverActiveAndAddOneCanvasGroup) {
  FaderScene element({.active = false, .alpha = std::nullopt});
  Callback hidden;
  Callback shown;

  // The creation hook has not run, so Hide itself has to add the canvas group it works on. The
  // element is off already, so the callback comes at once.
  element.fader().Hide(true, hidden.For(element));
  EXPECT_EQ(hidden.calls, 1);
  EXPECT_FALSE(element.active());
  // An assertion, because alpha() dereferences the group below and a missing one would crash the
  // test instead of failing it.
  ASSERT_NE(element.object().GetComponent<engine::CanvasGroup>(), nullptr);

  element.fader().Show(true, shown.For(element));
  EXPECT_EQ(element.alpha(), 0);
  element.Steps(kFadeSteps);

  EXPECT_EQ(element.alpha(), 1);
  EXPECT_EQ(shown.calls, 1);
  // Show activates the object for the first time, which runs the creation hook. A hook that added
  // a group without looking for one first would leave two.
  EXPECT_EQ(element.object().GetComponentsInChildren<engine::CanvasGroup>().size(), 1u)
      << "the creation hook found the group the hide added";
}

TEST(FaderFadeTest, FadesRunOnPhysicsTicksSoTheyStopWithTimeAndSlowDownWithItsScale) {
  FaderScene element({.active = false, .alpha = 0.0f});
  Callback shown;
  element.fixture().time().SetTimeScale(0);
  element.fader().Show(true, shown.For(element));
  // With the scale at 0 game time stands still, so 60 frames bring no physics step and alpha stays
  // where Show put it.
  element.Steps(60);
  EXPECT_EQ(element.alpha(), 0);

  element.fixture().time().SetTimeScale(0.5f);
  // Each frame now adds 0.01 s of game time, half a step. 33 frames make 16 steps, and the 34th
  // completes the 17th, which ends the fade.
  element.Steps(2 * kFadeSteps - 1);
  EXPECT_EQ(shown.calls, 0);
  element.Steps(1);
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(element.alpha(), 1);
}

// --- Screens ---------------------------------------------------------------------------------

// The labels a screen fills when it is enabled and the buttons it binds at its first activation.
template <class T>
T& WithParts(Scene& scene, T& screen) {
  // The word template is needed because the parent comes from screen, whose type depends on T;
  // without it the compiler would read the angle bracket as a comparison.
  const auto label = [&scene, &screen] {
    return &scene.CreateObject("Label", &screen.transform()).template AddComponent<engine::Text>();
  };
  const auto button = [&scene, &screen] {
    return &scene.CreateObject("Button", &screen.transform()).template AddComponent<engine::Button>();
  };
  // Settings is the one screen here without a levelText. The choice is made at compile time, so
  // each branch may name fields that the other classes lack.
  if constexpr (std::is_same_v<T, SettingsScreen>) {
    screen.musicButton = button();
    screen.musicButtonText = label();
    screen.soundsButton = button();
    screen.soundsButtonText = label();
    screen.vibrationsButton = button();
    screen.vibrationsButtonText = label();
    screen.resetProgressButton = button();
    // The long press sits on the same object as the button, where SettingsScreen and its tests
    // look it up.
    screen.resetProgressButton->gameObject().template AddComponent<LongPressButton>();
    screen.resetProgressButtonText = label();
    screen.closeButton = button();
  } else {
    screen.levelText = label();
    if constexpr (std::is_same_v<T, AwakeBossScreen>) {
      screen.startButton = button();
      screen.settingsButton = button();
    } else if constexpr (std::is_same_v<T, MainMenuScreen>) {
      screen.settingsButton = button();
    } else if constexpr (std::is_same_v<T, GameWinScreen>) {
      screen.nextLevelButton = button();
    } else {
      // Used for GamePlayScreen and GameOverScreen. A new screen class without a restartButton
      // fails to compile here until it gets a branch of its own.
      screen.restartButton = button();
    }
  }
  return screen;
}

TEST(UIScreenTest, ShowPutsTheScreenInFrontOfItsSiblingsEvenWhenItIsShownAlready) {
  std::vector<UIScreen*> screens;
  SceneFixture fixture([&screens](Scene& scene) {
    // Siblings are numbered in order of creation: Menu 0, Win 1, Settings 2. The highest index is
    // drawn last, in front of the others.
    GameObject& canvas = scene.CreateObject("Canvas");
    screens.push_back(
        &WithParts(scene, scene.CreateObject("Menu", &canvas.transform()).AddComponent<MainMenuScreen>()));
    screens.push_back(
        &WithParts(scene, scene.CreateObject("Win", &canvas.transform()).AddComponent<GameWinScreen>()));
    screens.push_back(&WithParts(
        scene, scene.CreateObject("Settings", &canvas.transform()).AddComponent<SettingsScreen>()));
  });
  // Takes a position in the vector, which never changes, and returns the screen's present place
  // among its siblings.
  const auto index = [&screens](int screen) { return screens[screen]->transform().GetSiblingIndex(); };
  int calls = 0;

  screens[0]->Show(false, [&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  // Menu moves from 0 to 2, which shifts Win to 0 and Settings to 1.
  EXPECT_EQ(index(0), 2);
  // An empty callback is accepted by Hide and Show alike.
  screens[1]->Hide(false, {});
  EXPECT_EQ(index(1), 0) << "hiding keeps the order";
  EXPECT_FALSE(screens[1]->gameObject().activeSelf());

  screens[1]->Show(true, {});
  // No frame has run since the call, so an animated show must move the screen to the front at once
  // and not at the end of its fade.
  EXPECT_EQ(index(1), 2);
  EXPECT_TRUE(screens[1]->gameObject().activeSelf());
}

TEST(UIScreenTest, CopiesAreOfTheMostDerivedClassAndTakeTheTypeButNoRunningFade) {
  GameObject* screenTemplate = nullptr;
  GameObject* faderTemplate = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    screenTemplate = &scene.CreateTemplate("Lost");
    // Init is called on the template alone, so a copy can only have Enabled by taking it over.
    WithParts(scene, screenTemplate->AddComponent<GameOverScreen>()).Init(Type::Enabled);
    faderTemplate = &scene.CreateTemplate("Badge");
    faderTemplate->AddComponent<CanvasGroupAlphaAnim>();
  });
  Scene& scene = fixture.scene();

  GameObject& screen = scene.Instantiate(*screenTemplate);
  GameObject& fader = scene.Instantiate(*faderTemplate);
  ASSERT_NE(screen.GetComponent<GameOverScreen>(), nullptr);
  EXPECT_EQ(fader.GetComponent<UIScreen>(), nullptr);
  ASSERT_NE(fader.GetComponent<CanvasGroupAlphaAnim>(), nullptr);
  screen.GetComponent<GameOverScreen>()->Hide(false, {});
  EXPECT_TRUE(screen.activeSelf()) << "the copy kept the type Enabled";

  int calls = 0;
  // The hide left the screen on at alpha 0, so this show starts a real fade.
  screen.GetComponent<GameOverScreen>()->Show(true, [&calls] { ++calls; });
  fixture.Frames(3, 0.02);
  // Copied at about 0.182 of alpha, three steps in. The copy takes that alpha but neither the
  // running fade nor its callback.
  GameObject& copy = scene.Instantiate(screen);
  // 17 more frames finish the 14 steps the original has left and would visibly move the copy if it
  // were fading too.
  fixture.Frames(kFadeSteps, 0.02);
  EXPECT_EQ(calls, 1) << "the copy of a fading screen does not call the original's callback";
  EXPECT_EQ(copy.GetComponent<engine::CanvasGroup>()->alpha(), 3 * kAlphaPerStep) << "nor fades itself";
}

// --- ScreensManager ----------------------------------------------------------------------------

// Stands in for the game manager, which sets up the screens at its creation.
class ScreensInitCaller : public engine::Behaviour<ScreensInitCaller> {
 public:
  ScreensManager* seen = nullptr;

 private:
  // Uses the registry without a null check, so the ScreensManager must have registered itself
  // before this runs. The pointer is noted first so the test can compare it later.
  void Awake() override {
    seen = Global::screensManager;
    Global::screensManager->Init();
  }
};

// The registry outlives every scene; each test leaves it as the run found it.
class RegistryTest : public testing::Test {
 protected:
  // The scene is a local of the test body and is gone by now, so a pointer or listener left here
  // would refer to destroyed objects in the next test.
  void TearDown() override {
    Global::screensManager = nullptr;
    Global::safeAreaEvents.RemoveAllListeners();
  }
};

// A scene started with a screen service in place: the fixture loads at once, so it loads the
// scene again once the screen is set.
class ScreenScene {
 public:
  // The builder runs twice, at construction and at the reload, so it must overwrite the pointers
  // it hands out; those from the first run belong to an unloaded scene.
  ScreenScene(engine::Screen screen, engine::SceneBuilder build)
      : screen_(screen), fixture_(std::move(build)) {
    fixture_.application().services().SetScreen(screen_);
    fixture_.application().LoadSceneNow(0);
  }

  engine::Screen& screen() { return screen_; }
  SceneFixture& fixture() { return fixture_; }

 private:
  // Declared before fixture_ so that it is destroyed after it. The application goes on reading
  // this object, which is how a test changes the display through screen() without setting it
  // again.
  engine::Screen screen_;
  SceneFixture fixture_;
};

// The safe area is x, y, width and height in pixels, with y counted from the bottom edge.
engine::Screen MakeScreen(int width, int height, engine::Rect safeArea) {
  engine::Screen screen;
  screen.width = width;
  screen.height = height;
  screen.safeArea = safeArea;
  return screen;
}

// A match of 1 scales the canvas by the screen's height alone, while 0.5 takes width and height
// into account equally.
GameObject& MakeCanvas(Scene& scene, Vector2 referenceResolution, float match) {
  GameObject& object = engine::CreateUIObject(scene, "Canvas");
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetReferenceResolution(referenceResolution);
  canvas.SetMatchWidthOrHeight(match);
  return object;
}

// Adds a screen under the canvas in the state that data describes. As in FaderScene, switching it
// off comes last and during the build, so an inactive screen has never been activated when the
// scene starts.
template <class T>
T& AddScreen(Scene& scene, GameObject& canvas, const std::string& name, ElementData data) {
  GameObject& object = engine::CreateUIObject(scene, name, &canvas.transform());
  T& screen = WithParts(scene, object.AddComponent<T>());
  screen.Init(data.type);
  if (data.alpha) object.AddComponent<engine::CanvasGroup>().SetAlpha(*data.alpha);
  object.SetActive(data.active);
  return screen;
}

// The six screens in the states a scene may leave them in, a manager, and the game manager.
struct ScreensScene {
  ScreensManager* manager = nullptr;
  ScreensInitCaller* gameManager = nullptr;

  void Build(Scene& scene) {
    GameObject& canvas = MakeCanvas(scene, {1080, 1920}, 1);
    auto& manager = scene.CreateObject("ScreensManager").AddComponent<ScreensManager>();
    // Off and without a canvas group, so Init has to show a screen whose creation hook has not
    // run.
    manager.awakeBossScreen =
        &AddScreen<AwakeBossScreen>(scene, canvas, "AwakeBoss", {.active = false, .alpha = std::nullopt});
    manager.mainMenuScreen = &AddScreen<MainMenuScreen>(scene, canvas, "MainMenu", {});
    manager.gamePlayScreen = &AddScreen<GamePlayScreen>(scene, canvas, "GamePlay", {.type = Type::Enabled});
    manager.gameWinScreen = &AddScreen<GameWinScreen>(scene, canvas, "GameWin", {.active = false});
    // On but transparent, the state in which a hide calls back and leaves the object on.
    manager.gameOverScreen = &AddScreen<GameOverScreen>(scene, canvas, "GameOver", {.alpha = 0.0f});
    manager.settingsScreen = &AddScreen<SettingsScreen>(scene, canvas, "Settings", {});
    manager.canvas = canvas.GetComponent<engine::Canvas>();
    this->manager = &manager;
    // Created last, once the manager has its canvas and all its screens, because the Awake of this
    // object calls Init on them.
    gameManager = &scene.CreateObject("GameManager").AddComponent<ScreensInitCaller>();
  }
};

struct ScreenState {
  bool active;
  float alpha;
  bool operator==(const ScreenState&) const = default;
};

// Dereferences the canvas group, so it is meant for screens that have one by the time of the call.
ScreenState StateOf(const CanvasGroupAlphaAnim& screen) {
  return {screen.gameObject().activeSelf(), screen.GetComponent<engine::CanvasGroup>()->alpha()};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenState. Failures then read like "on at 0.5" instead of a dump of bytes.
void PrintTo(const ScreenState& state, std::ostream* out) {
  *out << (state.active ? "on" : "off") << " at " << state.alpha;
}

using ScreensManagerTest = RegistryTest;

TEST_F(ScreensManagerTest, RegistersBeforeTheGameManagerAndMeasuresTheCanvasAtFirstActivation) {
  // With a height of 2532 pixels scaled to 1920 units, the width of 1170 pixels comes to about
  // 887.2 units.
  ScreensScene screens;
  ScreenScene phone(MakeScreen(1170, 2532, {0, 0, 1170, 2532}),
                    [&screens](Scene& scene) { screens.Build(scene); });

  EXPECT_EQ(Global::screensManager, screens.manager);
  EXPECT_EQ(screens.gameManager->seen, screens.manager);
  // Matched to the height: 1920 units high, and the width in the screen's proportion.
  EXPECT_NEAR(screens.manager->canvasSizeX, 1170.0f * 1920 / 2532, 0.01f);
  EXPECT_NEAR(screens.manager->canvasSizeY, 1920, 0.01f);
}

TEST_F(ScreensManagerTest, InitOpensOnTheBossIntroFromWhateverStateTheSceneLeftTheScreensIn) {
  ScreensScene screens;
  SceneFixture fixture([&screens](Scene& scene) { screens.Build(scene); });
  ScreensManager& manager = *screens.manager;

  EXPECT_EQ(StateOf(*manager.awakeBossScreen), (ScreenState{true, 1}));
  // Index 5 is the last place among the six screens under the canvas.
  EXPECT_EQ(manager.awakeBossScreen->transform().GetSiblingIndex(), 5) << "drawn over the others";
  EXPECT_EQ(StateOf(*manager.mainMenuScreen), (ScreenState{false, 0}));
  EXPECT_EQ(StateOf(*manager.gamePlayScreen), (ScreenState{true, 0})) << "its type keeps it on";
  EXPECT_EQ(StateOf(*manager.gameOverScreen), (ScreenState{true, 0})) << "already hidden, left on";
  EXPECT_EQ(StateOf(*manager.settingsScreen), (ScreenState{false, 0}));
  // This screen began off with an alpha of 1; the test asks only that it stays off.
  EXPECT_FALSE(manager.gameWinScreen->gameObject().activeSelf());

  // Long enough for a whole fade, so a hide or show that Init had animated would have changed the
  // state by now.
  fixture.Frames(kFadeSteps, 0.02);
  EXPECT_EQ(StateOf(*manager.awakeBossScreen), (ScreenState{true, 1})) << "no fade was started";
}

// --- SafeAreaPanel -----------------------------------------------------------------------------

// A full-screen canvas and a panel under it with zero offsets.
struct PanelScene {
  engine::RectTransform* panel = nullptr;
  engine::RectTransform* hiddenPanel = nullptr;

  void Build(Scene& scene) {
    GameObject& canvas = MakeCanvas(scene, {1080, 1920}, 0.5f);
    panel = MakePanel(scene, canvas, "Panel");
    hiddenPanel = MakePanel(scene, canvas, "Hidden");
    // Switched off before the scene starts, so this panel neither fits itself nor listens for
    // events until a test activates it.
    hiddenPanel->gameObject().SetActive(false);
  }

  static engine::RectTransform* MakePanel(Scene& scene, GameObject& canvas, const std::string& name) {
    GameObject& object = engine::CreateUIObject(scene, name, &canvas.transform());
    object.AddComponent<SafeAreaPanel>();
    auto* layout = object.GetComponent<engine::RectTransform>();
    // The size delta is the difference between the panel and its anchor rectangle, so zero makes
    // the panel exactly as large as the area between its anchors.
    layout->SetSizeDelta({0, 0});
    return layout;
  }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// Compares the rectangle as drawn on the screen, in pixels, and so checks anchors, offsets and
// canvas scale together.
void ExpectCovers(const engine::RectTransform& panel, engine::Rect pixels) {
  const engine::Rect drawn = panel.ScreenRect();
  EXPECT_NEAR(drawn.x, pixels.x, 0.01f);
  EXPECT_NEAR(drawn.y, pixels.y, 0.01f);
  EXPECT_NEAR(drawn.width, pixels.width, 0.01f);
  EXPECT_NEAR(drawn.height, pixels.height, 0.01f);
}

// The anchors are the corners of the safe area as fractions of the display. For Upright the lower
// one is 102 / 2436, about 0.042, and the upper one (102 + 2202) / 2436, about 0.946; for Turned
// the lower y is 63 / 1125 = 0.056.
struct SafeAreaCase {
  const char* name;
  int width;
  int height;
  engine::Rect safeArea;
  Vector2 anchorMin;
  Vector2 anchorMax;
};

// Needs its own cleanup because it derives from TestWithParam. Only the listeners are removed, as
// these scenes create no ScreensManager.
class SafeAreaPanelTest : public testing::TestWithParam<SafeAreaCase> {
 protected:
  void TearDown() override { Global::safeAreaEvents.RemoveAllListeners(); }
};

TEST_P(SafeAreaPanelTest, AnchorsThePanelToTheSafeAreaSoAPanelWithoutOffsetsCoversIt) {
  const SafeAreaCase& display = GetParam();
  PanelScene panels;
  ScreenScene phone(MakeScreen(display.width, display.height, display.safeArea),
                    [&panels](Scene& scene) { panels.Build(scene); });

  ExpectNear(panels.panel->anchorMin(), display.anchorMin);
  ExpectNear(panels.panel->anchorMax(), display.anchorMax);
  ExpectCovers(*panels.panel, display.safeArea);
}

// Safe areas of a phone held upright (notch on top) and turned (notch on the left).
INSTANTIATE_TEST_SUITE_P(
    Displays, SafeAreaPanelTest,
    testing::Values(
        SafeAreaCase{"NoNotch", 1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
        SafeAreaCase{"Upright", 1125, 2436, {0, 102, 1125, 2202}, {0, 102.0f / 2436}, {1, 2304.0f / 2436}},
        SafeAreaCase{
            "Turned", 2436, 1125, {132, 63, 2172, 1062}, {132.0f / 2436, 0.056f}, {2304.0f / 2436, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

using SafeAreaRefreshTest = RegistryTest;

TEST_F(SafeAreaRefreshTest, KeepsThePanelsOffsetsFromItsAnchors) {
  PanelScene panels;
  ScreenScene phone(MakeScreen(1125, 2436, {0, 102, 1125, 2202}), [&panels](Scene& scene) {
    panels.Build(scene);
    // Set during the build, before the panel's first activation fits it. A fit that wrote size or
    // position along with the anchors would lose these values.
    panels.panel->SetOffsetMin({10, 20});
    panels.panel->SetOffsetMax({-30, -40});
  });

  ExpectNear(panels.panel->anchorMin(), {0, 102.0f / 2436});
  ExpectNear(panels.panel->offsetMin(), {10, 20});
  ExpectNear(panels.panel->offsetMax(), {-30, -40});
}

TEST_F(SafeAreaRefreshTest, SafeAreaEventsRefitThePanelsThatWereActivatedAndNoneOfAnUnloadedScene) {
  PanelScene panels;
  // Held by pointer so that the test can destroy the whole scene before its end and look at the
  // registry afterwards.
  auto phone = std::make_unique<ScreenScene>(MakeScreen(1080, 1920, {0, 0, 1080, 1920}),
                                             [&panels](Scene& scene) { panels.Build(scene); });
  // Leaves a band of 96 pixels on each side of the 1080: 96 + 888 = 984.
  const engine::Rect turned{96, 0, 888, 1920};

  phone->screen().safeArea = turned;
  phone->fixture().Frames(1);
  ExpectNear(panels.panel->anchorMin(), {0, 0});  // nothing refits by itself
  Global::safeAreaEvents.Invoke();
  ExpectCovers(*panels.panel, turned);
  ExpectNear(panels.hiddenPanel->anchorMin(), {0.5f, 0.5f});  // a panel never activated is left alone

  // The first activation fits the panel to the present safe area, without waiting for an event,
  // and adds its listener.
  panels.hiddenPanel->gameObject().SetActive(true);
  phone->fixture().Frames(1);
  ExpectCovers(*panels.hiddenPanel, turned);
  EXPECT_EQ(Global::safeAreaEvents.ListenerCount(), 2u);

  // The load takes effect in the next frame. The builder then runs again and leaves its second
  // panel off, so both old listeners must go and one new one arrive.
  phone->fixture().scene().LoadScene(0);
  phone->fixture().Frames(1);
  EXPECT_EQ(Global::safeAreaEvents.ListenerCount(), 1u) << "only the new scene's active panel";
  phone.reset();
  EXPECT_EQ(Global::safeAreaEvents.ListenerCount(), 0u);
  // With the scene destroyed, this must reach no panel at all.
  Global::safeAreaEvents.Invoke();
}

}  // namespace
}  // namespace game
