/*
 * Checks buttons, toggles, colour fades and the helpers that find controls, by sending pointer
 * events to a canvas and letting time run. An event changes a control's state at once, while its
 * tint fades there as the fixture advances, so the tests check the state first and the colour
 * after RunFor. Pointer 0 acts as a finger and kMouse as the mouse, which unlike a finger can
 * hover. Positions are in screen coordinates and have to fall inside the boxes set up at the start
 * of a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using engine::Button;
using engine::CanvasGroup;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::SelectionState;
using engine::Vector2;
using testing_support::UiFixture;

namespace {

// Compares alpha as well as the three colours. A tolerance of 0 asks for exact equality, which
// suits fades that have ended.
void ExpectColor(Color actual, Color expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// The five tints all differ, so a button showing the wrong state's colour cannot pass.
constexpr Color kNormal{1, 1, 1, 1};
constexpr Color kHighlighted{0.9f, 0.9f, 0.5f, 1};
constexpr Color kPressed{0.5f, 0.5f, 0.5f, 1};
constexpr Color kSelected{0.2f, 0.8f, 0.2f, 1};
constexpr Color kDisabled{0.4f, 0.4f, 0.4f, 0.5f};

// Sets up one button whose click listener counts into clicks, with a tint of its own for each
// state.
class UiButtonTest : public ::testing::Test {
 protected:
  UiButtonTest() {
    Image& image = ui.ImageBox("Play", {100, 100, 300, 120});
    // Red rather than white, so that multiplying by the tint can be told apart from replacing the
    // colour.
    image.SetColor({1, 0, 0, 1});
    button = &image.gameObject().AddComponent<Button>();
    engine::ColorBlock colors;
    colors.normalColor = kNormal;
    colors.highlightedColor = kHighlighted;
    colors.pressedColor = kPressed;
    colors.selectedColor = kSelected;
    colors.disabledColor = kDisabled;
    // With a multiplier of 1, the tints are expected exactly as they are listed above.
    colors.colorMultiplier = 1;
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    button->SetTargetGraphic(&image);
    button->onClick.AddListener([this] { ++clicks; });
  }

  // The state, and the tint once the fade to it has run its course.
  void ExpectState(SelectionState state, Color tint) {
    EXPECT_EQ(button->currentSelectionState(), state);
    // Longer than the fade of 0.1 seconds, so the tint has arrived. The state above is checked
    // before any time passes.
    ui.RunFor(0.15);
    ExpectColor(button->targetGraphic()->tint(), tint);
  }

  UiFixture ui;
  // Points into the fixture's scene, which keeps the button alive until the test ends.
  Button* button = nullptr;
  int clicks = 0;
  // The button covers x from 100 to 400 and y from 100 to 220, so this point is inside and kOff is
  // outside.
  static constexpr Vector2 kOver{200, 150};
  static constexpr Vector2 kOff{800, 1000};
  static constexpr int kMouse = engine::EventSystem::kMousePointerId;
};

}  // namespace

// Follows the mouse through hover, press, leaving while held and release. A held button stays
// Pressed when the pointer leaves it, and a click counts only if the release is over the button
// too.
TEST_F(UiButtonTest, StateAndTintFollowTheMouse) {
  auto& events = ui.events();
  ExpectState(SelectionState::Normal, kNormal);
  events.PointerMove(kMouse, kOver);
  ExpectState(SelectionState::Highlighted, kHighlighted);
  events.PointerDown(kMouse, kOver);
  ExpectState(SelectionState::Pressed, kPressed);
  events.PointerMove(kMouse, kOff);
  ExpectState(SelectionState::Pressed, kPressed);
  events.PointerUp(kMouse, kOff);
  ExpectState(SelectionState::Normal, kNormal);
  EXPECT_EQ(clicks, 0) << "released away from the button";

  events.PointerMove(kMouse, kOver);
  events.PointerDown(kMouse, kOver);
  events.PointerUp(kMouse, kOver);
  // The mouse is still above the button after the release, so it returns to Highlighted and not to
  // Normal.
  ExpectState(SelectionState::Highlighted, kHighlighted);
  EXPECT_EQ(clicks, 1);
  // The tint multiplies the image's own colour.
  ExpectColor(button->targetGraphic()->RenderColor(), {0.9f, 0, 0, 1});
}

TEST_F(UiButtonTest, AFingerPressesAndReleasesWithoutLeavingAHighlight) {
  ui.events().PointerDown(0, kOver);
  ExpectState(SelectionState::Pressed, kPressed);
  ui.events().PointerUp(0, kOver);
  // The same release point leaves the mouse hovering, but a lifted finger is no longer over
  // anything.
  ExpectState(SelectionState::Normal, kNormal);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, TheTintFadesOverFadeDurationInRealTime) {
  // If the fade followed game time, only 0.005 of its 0.1 seconds would have passed and the tint
  // would be about 0.975 instead of 0.75.
  ui.time().SetTimeScale(0.1f);
  ui.events().PointerDown(0, kOver);
  ui.RunFor(0.05);
  // Halfway from white to the pressed grey, whatever the time scale.
  ExpectColor(button->targetGraphic()->tint(), {0.75f, 0.75f, 0.75f, 1}, 0.01f);
}

TEST_F(UiButtonTest, NotInteractableShowsDisabledAndDoesNotClick) {
  button->SetInteractable(false);
  ExpectState(SelectionState::Disabled, kDisabled);
  ui.events().PointerDown(0, kOver);
  ui.events().PointerUp(0, kOver);
  ExpectState(SelectionState::Disabled, kDisabled);
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  ExpectState(SelectionState::Normal, kNormal);
}

// The button takes over its group's setting without its own changing, and returns to Normal once
// the group allows it.
TEST_F(UiButtonTest, AGroupThatIsNotInteractableDisablesItsButtons) {
  GameObject& menu = ui.Box("menu", {0, 0, 1080, 1920});
  // Keeps the button's place on the screen, so kOver still lies on it.
  button->transform().SetParent(&menu.transform());
  auto& group = menu.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  ExpectState(SelectionState::Disabled, kDisabled);
  ui.events().PointerDown(0, kOver);
  ui.events().PointerUp(0, kOver);
  EXPECT_EQ(clicks, 0);
  group.SetInteractable(true);
  ExpectState(SelectionState::Normal, kNormal);
  group.SetInteractable(false);
  // A disabled group no longer counts, even though it is still set to not interactable.
  group.SetEnabled(false);
  ExpectState(SelectionState::Normal, kNormal);
}

TEST_F(UiButtonTest, SelectedLastsUntilAPointerPressesAnywhere) {
  button->Select();
  ExpectState(SelectionState::Selected, kSelected);
  EXPECT_EQ(ui.events().selected(), button);
  // A press on an empty spot clears the selection, not just a press on another control.
  ui.events().PointerDown(0, kOff);
  ExpectState(SelectionState::Normal, kNormal);
  EXPECT_EQ(ui.events().selected(), nullptr);

  // Selected while held: Pressed shows first, Selected after the finger has gone.
  ui.events().PointerDown(0, kOver);
  button->Select();
  ExpectState(SelectionState::Pressed, kPressed);
  ui.events().PointerUp(0, kOver);
  ExpectState(SelectionState::Selected, kSelected);
}

TEST_F(UiButtonTest, ACopyPointsAtItsOwnGraphicAndStartsAfresh) {
  // The original is held down and fully tinted before it is copied, so any state carried over
  // would show in the copy.
  ui.events().PointerDown(0, kOver);
  ui.RunFor(0.15);
  GameObject& copy = ui.scene().Instantiate(button->gameObject(), &ui.canvas().transform());
  copy.SetName("Play copy");
  auto* copied = copy.GetComponent<Button>();
  // The copy's reference leads to the Image on the copy itself, not to the one on the original.
  EXPECT_EQ(copied->targetGraphic(), copy.GetComponent<Image>());
  EXPECT_EQ(copied->currentSelectionState(), SelectionState::Normal);
  ExpectColor(copied->targetGraphic()->tint(), kNormal);
  // The click listener, on the other hand, is copied along.
  EXPECT_EQ(copied->onClick.ListenerCount(), 1u);
}

TEST(UiCrossFade, RunsInRealTimeOrGameTimeAsAsked) {
  UiFixture ui;
  Image& real = ui.ImageBox("real", {0, 0, 10, 10});
  Image& game = ui.ImageBox("game", {0, 0, 10, 10});
  ui.time().SetTimeScale(0.1f);
  real.CrossFadeColor(Color::black(), 0.5f, true, true);
  game.CrossFadeColor(Color::black(), 0.5f, false, true);
  ui.RunFor(0.25);
  ExpectColor(real.tint(), {0.5f, 0.5f, 0.5f, 1}, 0.01f);
  ExpectColor(game.tint(), {0.95f, 0.95f, 0.95f, 1}, 0.01f);
  ui.RunFor(0.3);
  ExpectColor(real.tint(), Color::black(), 0);
  ExpectColor(game.tint(), {0.89f, 0.89f, 0.89f, 1}, 0.01f);
}

TEST(UiCrossFade, IsInstantWithoutDurationAndKeepsAlphaUnlessAsked) {
  UiFixture ui;
  Image& image = ui.ImageBox("image", {0, 0, 10, 10});
  // The last argument says whether alpha takes part: here the 0.1 is ignored and alpha stays 1.
  image.CrossFadeColor({0.2f, 0.4f, 0.6f, 0.1f}, 0, true, false);
  ExpectColor(image.tint(), {0.2f, 0.4f, 0.6f, 1}, 0);
  // A negative duration acts like zero, and this time alpha changes too.
  image.CrossFadeColor({0.2f, 0.4f, 0.6f, 0.1f}, -1, true, true);
  ExpectColor(image.tint(), {0.2f, 0.4f, 0.6f, 0.1f}, 0);
}

TEST(UiCrossFade, ADisabledGraphicJumpsToTheEndOfItsFade) {
  UiFixture ui;
  Image& image = ui.ImageBox("image", {0, 0, 10, 10});
  image.CrossFadeColor(Color::black(), 1, true, true);
  ui.RunFor(0.1);
  // Only a tenth of the fade has run, so black can be reached only by the jump.
  image.gameObject().SetActive(false);
  ExpectColor(image.tint(), Color::black(), 0);
  image.gameObject().SetActive(true);
  // No time runs after this call, so the tint must still be where the new fade begins.
  image.CrossFadeColor(Color::white(), 1, true, true);
  // An active graphic fades rather than jumping.
  ExpectColor(image.tint(), Color::black(), 0);
}

// Clicking goes through the event system, so it covers the press and release as well as the flip.
// The knob shows the value through its alpha: 0 when off and 1 when on.
TEST(UiToggle, AClickFlipsItAndReportsTheNewValue) {
  UiFixture ui;
  Image& background = ui.ImageBox("Sound", {100, 100, 200, 100});
  Image& knob = ui.ImageBox("knob", {0, 0, 100, 100}, &background.gameObject());
  auto& toggle = background.gameObject().AddComponent<engine::Toggle>();
  toggle.SetTargetGraphic(&background);
  toggle.SetGraphic(&knob);
  std::vector<bool> reported;
  toggle.onValueChanged.AddListener([&reported](bool on) { reported.push_back(on); });
  EXPECT_NEAR(knob.tint().a, 0, 1e-6f) << "off hides the knob";

  auto click = [&ui] {
    ui.events().PointerDown(0, {150, 150});
    ui.events().PointerUp(0, {150, 150});
  };
  click();
  EXPECT_TRUE(toggle.isOn());
  // Gives the knob time to fade in before its alpha is read.
  ui.RunFor(0.15);
  EXPECT_NEAR(knob.tint().a, 1, 1e-6f);
  click();
  EXPECT_FALSE(toggle.isOn());
  // Changes the value without calling the listener. The click after it falls on a toggle that is
  // not interactable, so neither adds to the two values reported.
  toggle.SetIsOnWithoutNotify(true);
  toggle.SetInteractable(false);
  click();
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST(UiDriverHelpers, FindAButtonByNameAndClickItsCentre) {
  UiFixture ui;
  GameObject& hiddenMenu = ui.Box("hidden menu", {0, 0, 1080, 1920});
  // The hidden button has the same name and is created first, so taking the first match would
  // return the wrong one.
  Image& stale = ui.ImageBox("Retry", {0, 0, 100, 100}, &hiddenMenu);
  stale.gameObject().AddComponent<Button>();
  hiddenMenu.SetActive(false);
  GameObject& shown = ui.Box("Retry", {500, 700, 200, 80});
  shown.AddComponent<Image>();
  auto& retry = shown.AddComponent<Button>();
  // Takes the label out of pointer hits, so it cannot catch the press meant for the button.
  ui.ImageBox("Retry label", {10, 10, 100, 40}, &shown).SetRaycastTarget(false);
  int clicks = 0;
  retry.onClick.AddListener([&clicks] { ++clicks; });

  EXPECT_EQ(engine::FindButton(ui.scene(), "Retry"), &retry) << "the visible one first";
  EXPECT_EQ(engine::FindButton(ui.scene(), "Nope"), nullptr);
  const std::optional<Vector2> centre = engine::ScreenCenter(shown);
  ASSERT_TRUE(centre.has_value());
  // Half of the size is added to the corner: 500 + 200 / 2 = 600 and 700 + 80 / 2 = 740.
  EXPECT_EQ(*centre, (Vector2{600, 740}));
  ui.events().PointerDown(0, *centre);
  ui.events().PointerUp(0, *centre);
  EXPECT_EQ(clicks, 1);

  // Now both buttons are inactive, and the search falls back to a hidden one instead of returning
  // null.
  shown.SetActive(false);
  EXPECT_EQ(engine::FindButton(ui.scene(), "Retry")->gameObject().name(), "Retry")
      << "hidden ones still found";
}

TEST(UiDriverHelpers, IsOnScreenNeedsActivityOpacityAndOverlap) {
  UiFixture ui;
  GameObject& screen = ui.Box("screen", {0, 0, 1080, 1920});
  auto& group = screen.AddComponent<CanvasGroup>();
  engine::Text& label = screen.AddComponent<engine::Text>();
  label.SetText("Level 3");
  // Spans x from -300 to -100, so it lies wholly outside the screen although it is active and
  // opaque.
  Image& banner = ui.ImageBox("banner", {-300, 0, 200, 100}, &screen);

  EXPECT_TRUE(engine::IsOnScreen(label));
  EXPECT_FALSE(engine::IsOnScreen(banner)) << "left of the screen";
  banner.transform().SetLocalPosition({150, 0, 0});
  EXPECT_TRUE(engine::IsOnScreen(banner)) << "half of it shows";
  // The group's alpha reaches the banner below it, whose own colour is unchanged.
  group.SetAlpha(0);
  EXPECT_FALSE(engine::IsOnScreen(banner));
  // Put back first, so that the label's clear colour is the only thing that can hide it.
  group.SetAlpha(1);
  label.SetColor(Color::clear());
  EXPECT_FALSE(engine::IsOnScreen(label));
  // Switching off the parent is enough: the banner itself stays active and still overlaps the
  // screen.
  screen.SetActive(false);
  EXPECT_FALSE(engine::IsOnScreen(banner));
}
