/*
 * Plays the weapon banner, the attention marker, tinted buttons and link buttons frame by frame in
 * small scenes and checks what a player would see, hear or feel. The scene classes build their
 * objects in a callback given to SceneFixture, keep pointers to the parts under test and put
 * recorders in place of sound, haptics and the link opener. A test then triggers one action,
 * advances the fixture's clock to just before and just after a cue, and reads the state or the
 * recorded calls. The tests that slow or stop game time show which clock a delay or a fade
 * follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/anim/EpicNotificationAnim.h"
#include "game/anim/ShakeAnim.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/SoundsManager.h"
#include "game/managers/VibrationsManager.h"
#include "game/ui/CanvasGroupAlphaAnim.h"
#include "game/ui/buttons/CustomButton.h"
#include "game/ui/buttons/LinkButton.h"
#include "game/ui/gameplay/Attention.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector3;
using testing_support::SceneFixture;

// --- EpicNotificationAnim ------------------------------------------------------------------------

// A level with its sound and vibration managers and the weapon banner, with sounds and
// vibrations switched on.
class BannerScene {
 public:
  // The callback runs while fixture_ is being constructed and stores the two pointers that the
  // accessors use later. The sound manager gets its source and clip by hand here, as there is no
  // scene data to fill them in.
  BannerScene()
      : fixture_([this](Scene& scene) {
          GameObject& managers = scene.CreateObject("Managers");
          auto& sounds = managers.AddComponent<SoundsManager>();
          sounds.soundsAudioSource =
              &scene.CreateObject("Sounds", &managers.transform()).AddComponent<engine::AudioSource>();
          sounds.epicNotificationSound = &epicClip_;
          managers.AddComponent<VibrationsManager>();

          GameObject& banner = scene.CreateObject("Banner");
          title_ = &banner.AddComponent<engine::Text>();
          banner.AddComponent<CanvasGroupAlphaAnim>();
          banner_ = &banner.AddComponent<EpicNotificationAnim>();
        }) {
    // The recorders and the two switches go in once the fixture exists, since its application and
    // store are reached through it. Both must be in place before the first Anim call, whose sound
    // is expected straight away.
    engine::Services& services = fixture_.application().services();
    services.SetAudio(audio);
    services.SetHaptics(haptics);
    fixture_.store().SetInt(PrefsKeys::SOUNDS, 1);
    fixture_.store().SetInt(PrefsKeys::VIBRATIONS, 1);
  }

  EpicNotificationAnim& banner() { return *banner_; }
  GameObject& object() { return banner_->gameObject(); }
  bool active() { return object().activeSelf(); }
  // No CanvasGroup is added in this scene, so the lookup counts on one of the banner's components
  // having brought it along. Without it this would dereference null.
  float alpha() { return object().GetComponent<engine::CanvasGroup>()->alpha(); }
  float scale() { return object().transform().localScale().x; }
  const std::string& title() const { return title_->text(); }
  double now() { return fixture_.time().gameSeconds(); }
  void Frames(int count) { fixture_.Frames(count); }
  // Takes a moment on the game clock, not a duration: at 1.0 s, RunUntil(1.5) runs for 0.5 s. The
  // cues of overlapping banners can so be written on one time line.
  void RunUntil(double seconds) { fixture_.RunFor(seconds - now()); }
  int successHaptics() const {
    int count = 0;
    // Compares against the Success preset, so haptic calls of another kind do not disturb the
    // count.
    for (const auto& call : haptics.calls())
      count += call == engine::HapticCall{engine::HapticPreset::Success};
    return count;
  }

  engine::RecordingAudioBackend audio;
  engine::RecordingHaptics haptics;

 private:
  engine::AudioClip epicClip_{"epic", 1.5f};
  engine::Text* title_ = nullptr;
  EpicNotificationAnim* banner_ = nullptr;
  // Must stay the last member. Its constructor runs the callback that writes title_ and banner_,
  // and their null initialisers would wipe those pointers if they ran afterwards. Being last, it
  // is also destroyed first, while the clip and the recorders still exist.
  SceneFixture fixture_;
};

class EpicNotificationTest : public testing::Test {
 protected:
  // The level is a local of the test body and is gone by now, so the global pointers are cleared
  // to keep the next test from reaching managers that no longer exist.
  void TearDown() override {
    Global::soundsManager = nullptr;
    Global::vibrationsManager = nullptr;
  }
};

TEST_F(EpicNotificationTest, ZoomsInFromTenTimesItsSizeHoldsAndFadesOutWithSoundAndHapticOnTheirCues) {
  BannerScene level;
  EXPECT_FALSE(level.active()) << "the banner starts hidden";
  int completed = 0;

  level.banner().Anim("Katana", [&completed] { ++completed; });
  EXPECT_TRUE(level.active());
  // The checks up to the first Frames call hold before a frame has run: Anim itself shows the
  // banner, sets scale and title and plays the sound.
  EXPECT_EQ(level.alpha(), 1);
  EXPECT_EQ(level.scale(), 10);
  EXPECT_EQ(level.title(), "Katana");
  EXPECT_EQ(level.audio.calls(),
            (std::vector<engine::AudioCall>{{engine::AudioCall::Kind::Play, "Sounds", "epic", 0.7f, false}}));

  level.Frames(9);  // 0.15 s: half way, linearly
  EXPECT_NEAR(level.scale(), 5.5f, 1e-3f);
  // The zoom lasts 0.3 s, which is 18 frames. After 17 frames (0.283 s) neither the callback nor
  // the haptic may have come, after 19 (0.317 s) both must have. Staying a frame away from the cue
  // on either side avoids depending on rounding.
  level.Frames(8);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(level.successHaptics(), 0);
  level.Frames(2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(level.successHaptics(), 1);
  EXPECT_EQ(level.scale(), 1);

  level.RunUntil(1.75);
  EXPECT_EQ(level.alpha(), 1) << "held for 1.5 s after the zoom";
  // The fade starts at 0.3 + 1.5 = 1.8 s, so 2.0 s falls inside it and 2.3 s after its end.
  level.RunUntil(2.0);
  EXPECT_GT(level.alpha(), 0);
  EXPECT_LT(level.alpha(), 1);
  level.RunUntil(2.3);
  EXPECT_FALSE(level.active());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(level.successHaptics(), 1);
}

TEST_F(EpicNotificationTest, ANewBannerRestartsTheZoomAndReplacesTheCallbackButTheFirstHideStillRuns) {
  BannerScene level;
  int first = 0;
  int second = 0;
  level.banner().Anim("Katana", [&first] { ++first; });
  level.RunUntil(1.0);
  ASSERT_EQ(first, 1);

  level.banner().Anim("Axe", [&second] { ++second; });
  EXPECT_EQ(level.scale(), 10);
  EXPECT_EQ(level.title(), "Axe");
  // The second zoom starts at 1.0 s and ends at 1.3 s. The first counter must stay at 1, as the
  // replaced callback has had its turn.
  level.RunUntil(1.5);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);

  // The first banner's hide comes 1.8 s after it started, not 1.8 s after the second one.
  level.RunUntil(2.3);
  EXPECT_FALSE(level.active());
}

TEST_F(EpicNotificationTest, ABannerThatHasFadedOutComesBackWithTheNextOneAndZoomsAgain) {
  BannerScene level;
  // An empty callback is allowed, and the haptic still comes, as the final count of two shows: one
  // for each finished zoom.
  level.banner().Anim("Katana", {});
  level.RunUntil(2.5);
  ASSERT_FALSE(level.active());

  int completed = 0;
  level.banner().Anim("Mace", [&completed] { ++completed; });
  EXPECT_TRUE(level.active());
  EXPECT_EQ(level.alpha(), 1);
  level.RunUntil(3.0);
  EXPECT_EQ(level.scale(), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(level.successHaptics(), 2);
}

// --- Attention -----------------------------------------------------------------------------------

TEST(AttentionTest, ShakesAroundItsPlaceWhileShownAndRestsThereOnceHidden) {
  Attention* marker = nullptr;
  const Vector3 place{3, 1, 0};
  SceneFixture fixture([&](Scene& scene) {
    GameObject& object = scene.CreateObject("Attention");
    object.transform().SetPosition(place);
    object.AddComponent<ShakeAnim>();
    marker = &object.AddComponent<Attention>();
    marker->Init(CanvasGroupAlphaAnimType::Enabled);
    object.SetActive(false);
  });
  const auto offset = [&] { return (marker->transform().position() - place).Magnitude(); };
  // Overrides the type given while the scene was built. The check after Hide depends on this call,
  // as it expects the object to be switched off.
  marker->Init();

  marker->Show(true, {});
  // The largest offset proves that the marker moved at all; the limit inside the loop would also
  // hold for one that stands still.
  float largest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    fixture.Frames(1);
    largest = std::max(largest, offset());
    ASSERT_LE(offset(), 0.1f + 1e-5f);
  }
  EXPECT_GT(largest, 0) << "shaking while shown";

  marker->Hide(true, {});
  // Half a second, enough for the hide to finish. The position is then compared exactly, so a
  // leftover of the last shake would fail.
  fixture.Frames(30);
  EXPECT_FALSE(marker->gameObject().activeSelf()) << "Init made it a marker that switches off";
  EXPECT_EQ(marker->transform().position(), place);
}

// --- CustomButton --------------------------------------------------------------------------------

constexpr Color kNormal{0.2f, 0.3f, 0.4f, 1};
// The five colours differ from each other and from white, so a tint taken from the wrong state
// cannot pass.
constexpr Color kHighlighted{0.4f, 0.4f, 0.1f, 1};
constexpr Color kPressed{0.3f, 0.1f, 0.2f, 0.9f};
constexpr Color kSelected{0.1f, 0.5f, 0.1f, 1};
constexpr Color kDisabled{0.25f, 0.25f, 0.25f, 0.5f};

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// A button with a background, an icon and a label below it, and a hidden badge.
class ButtonScene {
 public:
  // The graphics are stored as background, icon, text, and the text sits two levels below the
  // button to show that the tint reaches past direct children. The badge is kept apart because it
  // is inactive and must not be tinted.
  ButtonScene()
      : fixture_([this](Scene& scene) {
          GameObject& object = scene.CreateObject("Play");
          graphics_.push_back(&object.AddComponent<engine::Image>());
          graphics_.push_back(&scene.CreateObject("Icon", &object.transform()).AddComponent<engine::Image>());
          GameObject& label = scene.CreateObject("Label", &object.transform());
          graphics_.push_back(&scene.CreateObject("Text", &label.transform()).AddComponent<engine::Text>());
          GameObject& badge = scene.CreateObject("Badge", &object.transform());
          badge_ = &badge.AddComponent<engine::Image>();
          badge.SetActive(false);
          button_ = &object.AddComponent<CustomButton>();
          engine::ColorBlock colors;
          colors.normalColor = kNormal;
          colors.highlightedColor = kHighlighted;
          colors.pressedColor = kPressed;
          colors.selectedColor = kSelected;
          colors.disabledColor = kDisabled;
          // Any value but 1 would reveal a multiplied tint: the normal colour's red of 0.2 would
          // come out as 0.4.
          colors.colorMultiplier = 2;
          colors.fadeDuration = 0.1f;
          button_->SetColors(colors);
          button_->SetTargetGraphic(graphics_[0]);
        }) {}

  CustomButton& button() { return *button_; }
  const std::vector<engine::Graphic*>& graphics() const { return graphics_; }
  engine::Graphic& badge() { return *badge_; }
  SceneFixture& fixture() { return fixture_; }

  void ExpectTint(Color expected) {
    for (const engine::Graphic* graphic : graphics_) {
      // Adds the object's name to a failure, which would otherwise not tell which of the graphics
      // has the wrong colour.
      SCOPED_TRACE(graphic->gameObject().name());
      ExpectColor(graphic->tint(), expected);
    }
  }

 private:
  std::vector<engine::Graphic*> graphics_;
  engine::Graphic* badge_ = nullptr;
  CustomButton* button_ = nullptr;
  SceneFixture fixture_;
};

struct StateCase {
  const char* name;
  // A plain function pointer, so the lambdas that fill it cannot capture anything; what they need
  // comes from the button argument or from Pointer().
  void (*enter)(CustomButton&);
  Color tint;
};

class CustomButtonStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(CustomButtonStateTest, TintsEveryActiveGraphicWithTheStatesColourWithoutTheMultiplier) {
  ButtonScene scene;
  scene.fixture().Frames(1);
  scene.ExpectTint(kNormal);

  GetParam().enter(scene.button());
  // Longer than the fade of 0.1 s, so the tint has arrived.
  scene.fixture().RunFor(0.15);

  scene.ExpectTint(GetParam().tint);
  ExpectColor(scene.badge().tint(), Color::white());
}

// One event object shared by the cases, which gives the handlers something that outlives the call.
engine::PointerEventData& Pointer() {
  static engine::PointerEventData pointer;
  return pointer;
}

// Pressed enters before it presses, as a real pointer would. The selected state is expected to be
// white and not kSelected.
INSTANTIATE_TEST_SUITE_P(
    States, CustomButtonStateTest,
    testing::Values(
        StateCase{"Highlighted", [](CustomButton& button) { button.OnPointerEnter(Pointer()); },
                  kHighlighted},
        StateCase{"Pressed",
                  [](CustomButton& button) {
                    button.OnPointerEnter(Pointer());
                    button.OnPointerDown(Pointer());
                  },
                  kPressed},
        StateCase{"Disabled", [](CustomButton& button) { button.SetInteractable(false); }, kDisabled},
        StateCase{"SelectedIsWhite", [](CustomButton& button) { button.Select(); }, Color::white()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomButtonTest, FadesOverTheFadeDurationInRealTimeAndAtOnceWhenInstant) {
  ButtonScene scene;
  scene.fixture().Frames(1);
  // Stops game time, so a fade that followed it would stay at the normal colour in the checks
  // below.
  scene.fixture().time().SetTimeScale(0);

  scene.button().SetInteractable(false);
  scene.ExpectTint(kNormal);
  scene.fixture().RunFor(0.05);
  // Alpha goes from 1 to 0.5, so 0.75 is expected after 0.05 s. One frame changes it by about
  // 0.08, so the tolerance of 0.02 catches a fade that is a frame early or late.
  const Color halfway = scene.graphics()[2]->tint();
  EXPECT_NEAR(halfway.a, (kNormal.a + kDisabled.a) / 2, 0.02f) << "half the fade in half its duration";
  scene.fixture().RunFor(0.06);
  scene.ExpectTint(kDisabled);

  // Enabling shows the current state without a fade.
  scene.button().SetEnabled(false);
  // Both changes happen while the button is off, and no frame runs before the last check, so a
  // fade would still show the disabled colour.
  scene.button().SetInteractable(true);
  scene.button().Select();
  scene.button().SetEnabled(true);
  scene.ExpectTint(Color::white());
}

// --- LinkButton ----------------------------------------------------------------------------------

class LinkScene {
 public:
  // The opener is declared before the fixture and so outlives the application that is given it.
  LinkScene()
      : fixture_([this](Scene& scene) {
          GameObject& object = scene.CreateObject("Privacy");
          button_ = &object.AddComponent<engine::Button>();
          object.AddComponent<LinkButton>().url = "https://example.com/privacy";
        }) {
    fixture_.application().services().SetUrlOpener(opener);
    fixture_.Frames(1);
  }

  void Click() { button_->onClick.Invoke(); }
  SceneFixture& fixture() { return fixture_; }

  engine::RecordingUrlOpener opener;

 private:
  engine::Button* button_ = nullptr;
  SceneFixture fixture_;
};

TEST(LinkButtonTest, OpensTheLinkAThirdOfASecondAfterEachClickEvenForTwoQuickClicks) {
  LinkScene link;
  const std::vector<std::string> once{"https://example.com/privacy"};

  link.Click();
  link.fixture().RunFor(0.1);
  link.Click();
  // The clicks come at 0 and 0.1 s, so their links are due at about 0.333 and 0.433 s. The checks
  // at 0.3, 0.35 and 0.45 s see none, one and two; a second click that restarted the wait would
  // leave the middle check empty.
  link.fixture().RunFor(0.2);
  EXPECT_TRUE(link.opener.opened().empty());
  link.fixture().RunFor(0.05);
  EXPECT_EQ(link.opener.opened(), once);
  link.fixture().RunFor(0.1);
  EXPECT_EQ(link.opener.opened().size(), 2u);
}

TEST(LinkButtonTest, WaitsInGameTime) {
  LinkScene link;
  link.fixture().time().SetTimeScale(0.5f);

  link.Click();
  // RunFor counts real seconds. At half speed 0.6 s is 0.3 s of game time, just short of the third
  // of a second, and 0.7 s is 0.35 s, just past it.
  link.fixture().RunFor(0.6);
  EXPECT_TRUE(link.opener.opened().empty());
  link.fixture().RunFor(0.1);
  EXPECT_EQ(link.opener.opened().size(), 1u);
}

}  // namespace
}  // namespace game
