/*
 * Drives the settings screen through the whole game, from stored preferences to labels, sounds,
 * haptics and the progress reset, and then tests the long-press button alone. SettingsScene starts
 * the game from given saved values and opens the screen from the intro, so its tests begin with
 * the fade finished. Clicks and presses go in through the buttons, and their effects are read from
 * the store, the labels, the journal and the load count. The timing tests check just before and
 * just after a deadline, because a timer can only run out on a frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/SoundsManager.h"
#include "game/ui/buttons/LongPressButton.h"
#include "game/ui/screens/SettingsScreen.h"
#include "support/FlowFixture.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using testing_support::FlowFixture;

// Saved values of a player who has started the game before, at the first level with the first
// weapon. One value serves all three switches; without it their keys are left out of the store
// altogether.
FlowFixture::Saved Returning(std::optional<int> switches) {
  FlowFixture::Saved saved = {
      {PrefsKeys::PREFS_INITED, 1}, {PrefsKeys::LEVEL, 0}, {PrefsKeys::WEAPON_LEVEL, 0}};
  if (switches) {
    for (std::string_view key : {PrefsKeys::MUSIC, PrefsKeys::SOUNDS, PrefsKeys::VIBRATIONS}) {
      saved.emplace_back(key, *switches);
    }
  }
  return saved;
}

// The settings as the player opens them from the intro, faded in and with their buttons bound.
class SettingsScene {
 public:
  explicit SettingsScene(const FlowFixture::Saved& saved) : flow_(saved) { Open(); }

  FlowFixture& flow() { return flow_; }
  // Looked up through the flow at each call and not kept, because a reset loads the scene again
  // and replaces its objects.
  SettingsScreen& settings() { return flow_.objects().settings(); }
  LongPressButton& longPress() { return *settings().resetProgressButton->GetComponent<LongPressButton>(); }
  std::string resetLabel() { return settings().resetProgressButtonText->text(); }
  std::vector<std::string> labels() {
    return {settings().musicButtonText->text(), settings().soundsButtonText->text(),
            settings().vibrationsButtonText->text()};
  }

  // Goes through the intro's button, so the intro must be on. 0.4 s outlasts the screen's fade of
  // 0.33 s.
  void Open() {
    FlowFixture::Click(*flow_.objects().intro().settingsButton);
    flow_.RunFor(0.4);
  }
  void Close() {
    FlowFixture::Click(*settings().closeButton);
    flow_.RunFor(0.4);
  }
  // Only puts the finger down; the hold lasts as long as the test then runs the flow.
  void Press() {
    engine::PointerEventData finger;
    longPress().OnPointerDown(finger);
  }
  // A release over the button also clicks it.
  void ReleaseOver() {
    engine::PointerEventData finger;
    longPress().OnPointerUp(finger);
    // The click follows the pointer-up, so the timer has been stopped by the time the button shows
    // its hint.
    FlowFixture::Click(*settings().resetProgressButton);
  }

 private:
  FlowFixture flow_;
};

// --- The switches ------------------------------------------------------------------------------

struct SwitchCase {
  const char* name;
  // No value means that the key is missing, which must read as off, just like 0.
  std::optional<int> stored;
  bool shownOn;
  int storedAfterClick;
};

class SettingsSwitchTest : public testing::TestWithParam<SwitchCase> {};

// The case Two shows that the stored number is compared with 1 and not with 0: 2 reads as off, and
// the click writes 1. A toggle computed as 1 minus the stored value would write -1.
TEST_P(SettingsSwitchTest, ASwitchReadsOnOnlyAtOneAndAClickWritesTheOtherState) {
  const SwitchCase& row = GetParam();
  SettingsScene scene(Returning(row.stored));
  const std::string state = row.shownOn ? "ON" : "OFF";
  const std::string flipped = row.shownOn ? "OFF" : "ON";
  EXPECT_EQ(scene.labels(),
            (std::vector<std::string>{"Music: " + state, "Sounds: " + state, "Vibro: " + state}));

  FlowFixture::Click(*scene.settings().musicButton);
  FlowFixture::Click(*scene.settings().soundsButton);
  FlowFixture::Click(*scene.settings().vibrationsButton);
  EXPECT_EQ(scene.flow().Stored(PrefsKeys::MUSIC), row.storedAfterClick);
  EXPECT_EQ(scene.flow().Stored(PrefsKeys::SOUNDS), row.storedAfterClick);
  EXPECT_EQ(scene.flow().Stored(PrefsKeys::VIBRATIONS), row.storedAfterClick);
  EXPECT_EQ(scene.labels(),
            (std::vector<std::string>{"Music: " + flipped, "Sounds: " + flipped, "Vibro: " + flipped}));
}

INSTANTIATE_TEST_SUITE_P(Stored, SettingsSwitchTest,
                         testing::Values(SwitchCase{"Missing", std::nullopt, false, 1},
                                         SwitchCase{"Off", 0, false, 1}, SwitchCase{"On", 1, true, 0},
                                         SwitchCase{"Two", 2, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsScreenTest, TheLabelsAreReadAgainEachTimeTheScreenIsShown) {
  SettingsScene scene(Returning(1));
  scene.Close();
  // Written straight to the store while the screen is closed, so only the next opening can bring
  // it to the label.
  scene.flow().store().SetInt(PrefsKeys::SOUNDS, 0);
  scene.Open();
  EXPECT_EQ(scene.labels(), (std::vector<std::string>{"Music: ON", "Sounds: OFF", "Vibro: ON"}));
}

TEST(SettingsScreenTest, SwitchingSoundsOnPlaysTheHitAtFullVolumeAndSwitchingThemOffPlaysNothing) {
  SettingsScene scene(Returning(0));
  // Drops what starting the game and opening the screen have logged, so the entries below come
  // from the clicks alone.
  scene.flow().journal().Clear();
  FlowFixture::Click(*scene.settings().soundsButton);
  // The other two switches are off as well, so the hit is the click's only trace in the journal.
  EXPECT_EQ(scene.flow().journal().entries, std::vector<std::string>{"play Hit hit"});
  EXPECT_EQ(Global::soundsManager->hitAudioSource->volume, 1);

  FlowFixture::Click(*scene.settings().soundsButton);
  // Still the one entry from switching on; the second click added nothing.
  EXPECT_EQ(scene.flow().journal().entries.size(), 1u);
}

TEST(SettingsScreenTest, SwitchingVibrationsOnPlaysAHeavyImpactAndSwitchingThemOffPlaysNothing) {
  SettingsScene scene(Returning(0));
  scene.flow().journal().Clear();
  FlowFixture::Click(*scene.settings().vibrationsButton);
  EXPECT_EQ(scene.flow().journal().entries, std::vector<std::string>{"haptic heavy"});

  FlowFixture::Click(*scene.settings().vibrationsButton);
  EXPECT_EQ(scene.flow().journal().entries.size(), 1u);
}

TEST(SettingsScreenTest, SwitchingMusicOffLeavesFireModeMusicPlaying) {
  SettingsScene scene(Returning(1));
  scene.flow().objects().combo->SetFinishFire();
  // Without music playing at this point the last check would prove nothing, so the test stops
  // here.
  ASSERT_TRUE(scene.flow().objects().music->isPlaying());
  scene.flow().journal().Clear();

  FlowFixture::Click(*scene.settings().musicButton);
  EXPECT_EQ(scene.flow().Stored(PrefsKeys::MUSIC), 0);
  // An empty journal also rules out a stop followed at once by a new start, which isPlaying alone
  // would miss.
  EXPECT_TRUE(scene.flow().journal().entries.empty());
  EXPECT_TRUE(scene.flow().objects().music->isPlaying());
}

// --- The reset hint ----------------------------------------------------------------------------

TEST(SettingsResetHintTest, AClickShowsHowToResetForTwoSecondsOfGameTime) {
  SettingsScene scene(Returning(1));
  // Kept to show that a plain click changes nothing in the store.
  const auto saved = scene.flow().store().Entries();
  FlowFixture::Click(*scene.settings().resetProgressButton);
  EXPECT_EQ(scene.resetLabel(), "Hold 5 Seconds");
  scene.flow().RunFor(1.9);
  EXPECT_EQ(scene.resetLabel(), "Hold 5 Seconds");
  // 1.9 + 0.15 = 2.05 s after the click, just past the end of the hint.
  scene.flow().RunFor(0.15);
  EXPECT_EQ(scene.resetLabel(), "Reset Progress");
  EXPECT_EQ(scene.flow().store().Entries(), saved);
  EXPECT_EQ(scene.flow().application().loadCount(), 1);
}

// The clicks come at 0 and 1 s, and each starts a timer that the other does not cancel. The label
// is therefore restored at 2 s, although the second hint would last until 3 s, and restored once
// more at 3 s.
TEST(SettingsResetHintTest, EveryClickStartsAHintOfItsOwn) {
  SettingsScene scene(Returning(1));
  FlowFixture::Click(*scene.settings().resetProgressButton);
  scene.flow().RunFor(1);
  FlowFixture::Click(*scene.settings().resetProgressButton);
  scene.flow().RunFor(1.05);
  EXPECT_EQ(scene.resetLabel(), "Reset Progress") << "the first hint ends two seconds after its click";

  // The label already has its normal text, so a different one is put in to make the second restore
  // visible.
  scene.settings().resetProgressButtonText->SetText("marked");
  scene.flow().RunFor(1);
  EXPECT_EQ(scene.resetLabel(), "Reset Progress") << "the second hint ends two seconds after its own";
}

TEST(SettingsResetHintTest, AHintCutShortByClosingTheScreenLeavesTheHintUntilALaterOneEnds) {
  SettingsScene scene(Returning(1));
  FlowFixture::Click(*scene.settings().resetProgressButton);
  scene.flow().RunFor(0.5);
  // Closing the screen ends the timer that would have restored the label, so the two seconds that
  // follow change nothing.
  scene.Close();
  scene.flow().RunFor(2);
  scene.Open();
  EXPECT_EQ(scene.resetLabel(), "Hold 5 Seconds");

  FlowFixture::Click(*scene.settings().resetProgressButton);
  scene.flow().RunFor(2.05);
  EXPECT_EQ(scene.resetLabel(), "Reset Progress");
}

// --- The reset -----------------------------------------------------------------------------------

const FlowFixture::Saved kWellAdvanced = {{PrefsKeys::PREFS_INITED, 1}, {PrefsKeys::LEVEL, 7},
                                          {PrefsKeys::WEAPON_LEVEL, 2}, {PrefsKeys::WEAPON_PROGRESS, 150},
                                          {PrefsKeys::BOSS_LEVEL, 3},   {PrefsKeys::MUSIC, 0},
                                          {PrefsKeys::SOUNDS, 1},       {PrefsKeys::VIBRATIONS, 2}};

// The reset clears level, weapon level and weapon progress, then loads the scene again. Boss level
// and the three switches keep their values, even the 2 stored for vibrations.
TEST(SettingsResetTest, HoldingTheResetButtonForFiveSecondsStartsOverFromTheFirstLevelAndWeapon) {
  SettingsScene scene(kWellAdvanced);
  scene.Press();
  scene.flow().RunFor(4.9);
  EXPECT_EQ(scene.flow().Stored(PrefsKeys::LEVEL), 7);

  // 5.05 s after the press, just past the five seconds the button asks for.
  scene.flow().RunFor(0.15);
  EXPECT_EQ(scene.flow().store().Entries(),
            (std::vector<std::pair<std::string, int>>{{"BOSS_LEVEL", 3},
                                                      {"LEVEL", 0},
                                                      {"MUSIC", 0},
                                                      {"PREFS_INITED", 1},
                                                      {"SOUNDS", 1},
                                                      {"VIBRATIONS", 2},
                                                      {"WEAPON_LEVEL", 0},
                                                      {"WEAPON_PROGRESS", 0}}));
  EXPECT_EQ(scene.flow().application().loadCount(), 2);
  // Fetched only now, after the second load, so that it refers to the new scene's objects.
  const testing_support::FlowObjects& level = scene.flow().objects();
  EXPECT_TRUE(level.intro().gameObject().activeSelf());
  // Levels are stored from 0 and shown from 1.
  EXPECT_EQ(level.intro().levelText->text(), "LEVEL 1");
  EXPECT_EQ(level.takeProgress->Progress(), 0);
  EXPECT_EQ(level.takeProgress->MaxProgress(), 100);
  EXPECT_TRUE(level.weapons[0]->gameObject().activeSelf());
}

TEST(SettingsResetTest, APressReleasedEarlierResetsNothingAndShowsTheHint) {
  SettingsScene scene(kWellAdvanced);
  const auto saved = scene.flow().store().Entries();
  scene.Press();
  scene.flow().RunFor(4.9);
  scene.ReleaseOver();
  EXPECT_EQ(scene.resetLabel(), "Hold 5 Seconds");
  // Runs to 5.9 s after the press, past the moment when the stopped timer would have raised its
  // event.
  scene.flow().RunFor(1);
  EXPECT_EQ(scene.flow().store().Entries(), saved);
  EXPECT_EQ(scene.flow().application().loadCount(), 1);
}

// --- LongPressButton -------------------------------------------------------------------------------

// A long-press element on its own, counting its events.
class LongPressScene {
 public:
  LongPressScene()
      : fixture_([this](engine::Scene& scene) {
          button_ = &scene.CreateObject("Button").AddComponent<LongPressButton>();
        }) {
    // Added after fixture_ has been built, since only then does button_ point to the component.
    button_->onLongPress.AddListener([this] { ++events; });
  }

  void Press() {
    engine::PointerEventData finger;
    button_->OnPointerDown(finger);
  }
  void Release() {
    engine::PointerEventData finger;
    button_->OnPointerUp(finger);
  }
  // Runs until this many seconds have passed since the scene was loaded.
  void RunUntil(double seconds) { fixture_.RunFor(seconds - fixture_.time().realSeconds()); }

  int events = 0;

 private:
  // Declared before fixture_ for the same reason as in FaderScene: the builder sets it during the
  // fixture's construction, and a later null initializer would wipe it out.
  LongPressButton* button_ = nullptr;
  testing_support::SceneFixture fixture_;
};

TEST(LongPressButtonTest, APressHeldForItsTimeRaisesTheEventOnceAndAReleasedOneNever) {
  LongPressScene held;
  held.Press();
  held.RunUntil(4.95);
  EXPECT_EQ(held.events, 0);
  held.RunUntil(5.05);
  EXPECT_EQ(held.events, 1);
  // Past 10 s, when a timer that repeated every five seconds would have raised a second event.
  held.RunUntil(12);
  EXPECT_EQ(held.events, 1);

  // A separate scene with a clock of its own, so its times count from 0 again.
  LongPressScene released;
  released.Press();
  released.RunUntil(3);
  released.Release();
  released.RunUntil(8);
  EXPECT_EQ(released.events, 0);
}

// The button keeps one pressed state for all fingers and can stop only the timer started last. A
// timer that runs out raises the event if the button counts as pressed at that moment, whichever
// press started it.
TEST(LongPressButtonTest, FingersShareThePressedStateAndAReleaseStopsOnlyTheLatestTimer) {
  LongPressScene scene;
  scene.Press();  // timer A, due at 5
  scene.RunUntil(1);
  scene.Press();  // timer B, due at 6
  scene.RunUntil(2);
  scene.Release();  // stops B only
  scene.RunUntil(3);
  scene.Press();  // timer C, due at 8

  scene.RunUntil(5.05);
  EXPECT_EQ(scene.events, 1) << "A runs out while C is held";
  // Past 6 s, when B would have run out while the button was still held.
  scene.RunUntil(7.9);
  EXPECT_EQ(scene.events, 1) << "B was stopped";
  scene.RunUntil(8.05);
  EXPECT_EQ(scene.events, 2);
}

// The release at 2 s stops the second timer, due at 6, and clears the pressed state. The first
// still runs out at 5, finds nothing pressed and raises no event.
TEST(LongPressButtonTest, AnOlderTimerRunningOutAfterTheLastReleaseRaisesNothing) {
  LongPressScene scene;
  scene.Press();
  scene.RunUntil(1);
  scene.Press();
  scene.RunUntil(2);
  scene.Release();
  scene.RunUntil(7);
  EXPECT_EQ(scene.events, 0);
}

}  // namespace
}  // namespace game
