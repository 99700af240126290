/*
 * Plays the level's flow from creation to its end and checks what the game manager changes on the
 * way: screens, camera, weapons, fire mode, saved values and analytics. Each FlowFixture starts
 * from a list of saved settings and builds a whole level, which a test then drives with touches,
 * trigger contacts, progress slices and simulated time. Results are read from the scene's objects,
 * from the settings store and from a journal that keeps sounds, haptics and analytics in the order
 * they happened. Tests of a single step clear the journal first, since creating the level already
 * writes to it. Tests of the run must play the intro before a touch can start it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/managers/GameManager.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "game/player/GameEndType.h"
#include "game/player/StopMoveType.h"
#include "game/ui/UIScreen.h"
#include "game/walls/BrickTrigger.h"
#include "support/FlowFixture.h"
#include "support/ParamName.h"

namespace game {
namespace {

using engine::Vector3;
using testing_support::FlowFixture;
using Entries = std::vector<std::pair<std::string, int>>;

// The first-start values: the first level, the first weapon, every switch on.
const FlowFixture::Saved kReturningPlayer = {{PrefsKeys::PREFS_INITED, 1}, {PrefsKeys::MUSIC, 1},
                                             {PrefsKeys::SOUNDS, 1},       {PrefsKeys::VIBRATIONS, 1},
                                             {PrefsKeys::LEVEL, 0},        {PrefsKeys::WEAPON_LEVEL, 0}};

// Works on its own copy, so the shared list stays unchanged. The entry is appended even when the
// key is already present: setting WEAPON_LEVEL to 2 on the returning player leaves 0 and then 2 in
// the list, and the tests count on the later one winning.
FlowFixture::Saved With(FlowFixture::Saved saved, std::string_view key, int value) {
  saved.emplace_back(key, value);
  return saved;
}

// Looks at activation only; a screen that is still fading counts as shown whatever its alpha is.
bool Shown(const UIScreen& screen) { return screen.gameObject().activeSelf(); }

// The screen's object must carry a CanvasGroup, as the result of the lookup is not checked.
float Alpha(const UIScreen& screen) { return screen.GetComponent<engine::CanvasGroup>()->alpha(); }

void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-3f) {
  EXPECT_TRUE(engine::ApproxEqual(actual, expected, eps))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

// The camera's rotation and field of view against a pose of the level.
void ExpectAim(const FlowFixture& flow, Vector3 rotation, float fieldOfView) {
  const engine::Transform& camera = flow.objects().camera->transform();
  // Angles are compared by their shortest difference, because the same rotation can be read back
  // in another turn: 345 and -15 degrees differ by 0 here, while plain subtraction would give 360.
  const Vector3 angles = camera.eulerAngles();
  EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.x, rotation.x), 0, 1e-2f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.y, rotation.y), 0, 1e-2f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.z, rotation.z), 0, 1e-2f);
  EXPECT_NEAR(flow.objects().camera->GetComponent<engine::Camera>()->fieldOfView, fieldOfView, 1e-3f);
}

// An orbiting camera keeps facing its pivot: the heading from the camera to the pivot is its yaw.
void ExpectOrbitAround(const FlowFixture& flow, Vector3 pivot) {
  const engine::Transform& camera = flow.objects().camera->transform();
  const Vector3 position = camera.position();
  // Yaw 0 looks along +z, so x goes first into atan2. A camera 7 units behind the pivot on z with
  // the same x gives atan2(0, 7) = 0 degrees, and one directly to its left gives 90.
  const float heading = std::atan2(pivot.x - position.x, pivot.z - position.z) * engine::Mathf::Rad2Deg;
  EXPECT_NEAR(engine::Mathf::DeltaAngle(camera.eulerAngles().y, heading), 0, 0.05f);
  // The pitch is fixed during the orbit; only the yaw turns.
  EXPECT_NEAR(camera.eulerAngles().x, 25, 1e-2f);
}

float RunnerZ(const FlowFixture& flow) { return flow.objects().player->transform().position().z; }

// A contact of the runner with a freshly placed object of the given tag.
void Contact(FlowFixture& flow, const std::string& tag, bool brick = false) {
  // The object is put far below the track and the enter event is delivered by hand, so the contact
  // does not depend on the runner's path or on a physics step. The tag selects the reaction, and a
  // wall contact needs the BrickTrigger component as well.
  engine::GameObject& object = flow.scene().CreateObject(tag);
  object.SetTag(tag);
  object.transform().SetPosition({0, -50, 0});
  auto& collider = object.AddComponent<engine::BoxCollider>();
  collider.SetIsTrigger(true);
  if (brick) object.AddComponent<BrickTrigger>();
  engine::DeliverTriggerEnter(*flow.objects().player, collider);
}

// Notes at each analytics event whether the win and the loss screens were on.
void ProbeEndScreens(FlowFixture& flow) {
  // The text returned here is written behind the analytics entry after a bar, which freezes the
  // screen state at the moment of the event. The lambda keeps a reference to the flow, so it must
  // not outlive it.
  flow.journal().probe = [&flow] {
    return std::string("win ") + (Shown(flow.objects().win()) ? "on" : "off") + ", loss " +
           (Shown(flow.objects().loss()) ? "on" : "off");
  };
}

// --- Creation of the level ----------------------------------------------------------------------

TEST(GameManagerCreationTest, BuildsTheLevelAndOpensOnTheBossIntroWithTheRunnerHeld) {
  // Covers the level before any run: global access, screens, camera pose, road length and the
  // first weapon, then shows that the intro ignores a touch.
  FlowFixture flow(kReturningPlayer);
  const testing_support::FlowObjects& level = flow.objects();

  EXPECT_EQ(Global::gameManager, level.gameManager);
  EXPECT_TRUE(Shown(level.intro()));
  EXPECT_EQ(Alpha(level.intro()), 1);
  for (const UIScreen* screen : std::vector<const UIScreen*>{&level.menu(), &level.play(), &level.win(),
                                                             &level.loss(), &level.settings()}) {
    EXPECT_FALSE(Shown(*screen)) << screen->gameObject().name();
  }

  const float bossZ = level.boss().transform().position().z;
  // The road count below is positive only past this distance: 30 / 6 - 5 is 0, while a boss at 45
  // would give 2.5, rounded up to 3 elements.
  ASSERT_GT(bossZ, 30);
  ExpectNear(level.camera->transform().position(), {3, 11, bossZ - 16});
  ExpectAim(flow, {30, -15, 0}, 30);
  const int roadElements = static_cast<int>(std::ceil(bossZ / 6 - 5));
  EXPECT_EQ(level.road->transform().childCount(), roadElements);

  EXPECT_EQ(level.mover->StopMoveType(), StopMoveType::AwakeAnim);
  EXPECT_TRUE(level.weapons[0]->gameObject().activeSelf());
  EXPECT_FALSE(level.weapons[1]->gameObject().activeSelf());

  flow.Touch();
  // The runner is moved by hand to tell two things apart: it must stay at exactly 5, so it is not
  // running, and the camera must not follow it there.
  level.player->transform().SetPosition({0, 0, 5});
  flow.RunFor(1.5);
  EXPECT_TRUE(flow.journal().With("analytics start").empty()) << "a touch cannot start the intro";
  EXPECT_EQ(RunnerZ(flow), 5);
  EXPECT_NEAR(level.camera->transform().position().z, bossZ - 16, 1e-3f) << "no z-follow in the intro";
}

// Runs within the scene build, after the game manager's creation step and before any first activation.
class CreationProbe : public engine::Behaviour<CreationProbe> {
 public:
  // A snapshot taken during the build, because the store has changed by the time the fixture's
  // constructor returns.
  Entries stored;
  std::string introLabel;

 private:
  // Relies on Global::screensManager being set already, so this probe cannot be used in a scene
  // whose managers are created later.
  void Awake() override {
    stored = services().store().Entries();
    introLabel = Global::screensManager->awakeBossScreen->levelText->text();
  }
};

TEST(GameManagerCreationTest, TheVeryFirstStartBuildsFromZerosAndOnlyThenWritesTheFirstStartValues) {
  // Filled in by the scene callback while the fixture is constructed; the scene owns the probe, so
  // it is valid only as long as the flow.
  CreationProbe* probe = nullptr;
  FlowFixture flow({}, [&probe](engine::Scene& scene) {
    probe = &scene.CreateObject("Probe").AddComponent<CreationProbe>();
  });

  // At this point PREFS_INITED is still absent, so the level was built from zeros. The saved level
  // 0 and the missing one both read as "LEVEL 1", since the label adds one.
  EXPECT_EQ(probe->stored, (Entries{{"WEAPON_PROGRESS", 0}})) << "only the bar wrote back its start value";
  EXPECT_EQ(probe->introLabel, "LEVEL 1");
  EXPECT_EQ(flow.store().Entries(), (Entries{{"LEVEL", 0},
                                             {"MUSIC", 1},
                                             {"PREFS_INITED", 1},
                                             {"SOUNDS", 1},
                                             {"VIBRATIONS", 1},
                                             {"WEAPON_LEVEL", 0},
                                             {"WEAPON_PROGRESS", 0}}));
}

// PREFS_INITED alone decides whether the first-start values are written. SOUNDS is missing from
// the saved list and stays missing, which Stored reports as -1.
TEST(GameManagerCreationTest, ALaterStartKeepsWhatIsSaved) {
  FlowFixture flow({{PrefsKeys::PREFS_INITED, 1}, {PrefsKeys::LEVEL, 4}, {PrefsKeys::MUSIC, 0}});
  EXPECT_EQ(flow.Stored(PrefsKeys::LEVEL), 4);
  EXPECT_EQ(flow.Stored(PrefsKeys::MUSIC), 0);
  EXPECT_EQ(flow.Stored(PrefsKeys::SOUNDS), -1) << "no first-start value once initialised";
  EXPECT_EQ(flow.objects().intro().levelText->text(), "LEVEL 5");
}

// --- The weapon progress bar --------------------------------------------------------------------

struct BarCase {
  // Used as the suffix of the test's name, so it has to be a valid identifier part.
  const char* name;
  int weaponLevel;
  int savedProgress;
  // The saved progress limited to the range from 0 to maxProgress.
  int progress;
  int maxProgress;
};

class GameManagerBarTest : public testing::TestWithParam<BarCase> {};

// Creation writes the limited value back: a saved 150 under a maximum of 100 is shown as 100 and
// stored as 100, and -5 becomes 0 in both places.
TEST_P(GameManagerBarTest, StartsFromTheSavedProgressClampedToTheWeaponsMaximumAndSavesWhatItShows) {
  const BarCase& bar = GetParam();
  FlowFixture flow(With(With(kReturningPlayer, PrefsKeys::WEAPON_LEVEL, bar.weaponLevel),
                        PrefsKeys::WEAPON_PROGRESS, bar.savedProgress));
  EXPECT_EQ(flow.objects().takeProgress->Progress(), bar.progress);
  EXPECT_EQ(flow.objects().takeProgress->MaxProgress(), bar.maxProgress);
  EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_PROGRESS), bar.progress);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerBarTest,
                         testing::Values(BarCase{"Empty", 0, 0, 0, 100},
                                         BarCase{"OverTheMaximum", 0, 150, 100, 100},
                                         BarCase{"ThirdWeapon", 2, 250, 250, 300},
                                         BarCase{"Negative", 1, -5, 0, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts one slice short of the first maximum. The slice makes 99 into 100, which unlocks weapon 1
// and restarts the bar at 0 of 200.
TEST(GameManagerWeaponTest, AFullBarGivesTheNextWeaponEmptiesTheBarUnderTheNewMaximumAndAnnouncesIt) {
  FlowFixture flow(With(kReturningPlayer, PrefsKeys::WEAPON_PROGRESS, 99));
  const testing_support::FlowObjects& level = flow.objects();

  level.takeProgress->AddProgress();
  EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_LEVEL), 1);
  EXPECT_EQ(level.takeProgress->Progress(), 0);
  EXPECT_EQ(level.takeProgress->MaxProgress(), 200);
  EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_PROGRESS), 0);
  EXPECT_EQ(level.notificationText->text(), "Axe");
  EXPECT_TRUE(level.weapons[1]->gameObject().activeSelf());
  EXPECT_EQ(flow.journal().With("play Sounds"), std::vector<std::string>{"play Sounds epic"});

  // The second unlock needs the full new maximum: after 199 slices the level is still 1, and the
  // 200th raises it to 2 with a maximum of 300.
  for (int slice = 0; slice < 199; ++slice) level.takeProgress->AddProgress();
  EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_PROGRESS), 199);
  EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_LEVEL), 1);
  level.takeProgress->AddProgress();
  EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_LEVEL), 2);
  EXPECT_EQ(level.takeProgress->MaxProgress(), 300);
  EXPECT_EQ(level.notificationText->text(), "Saw");
}

// What the store has committed, of the two values an unlock changes, each time the new weapon
// comes out in the middle of the unlock.
class CommittedWeaponProbe : public engine::Behaviour<CommittedWeaponProbe> {
 public:
  // Must be set before the weapon is first activated, because OnEnable reads through it without a
  // check.
  const engine::SettingsStore* store = nullptr;
  // One element for each activation, so its size also tells how often the weapon came out.
  std::vector<Entries> seen;

 private:
  void OnEnable() override {
    Entries weapon;
    // Other keys are left out so that the comparison does not depend on unrelated settings.
    for (const auto& entry : store->Entries()) {
      if (entry.first == PrefsKeys::WEAPON_LEVEL || entry.first == PrefsKeys::WEAPON_PROGRESS)
        weapon.push_back(entry);
    }
    seen.push_back(weapon);
  }
};

// A kill in the middle of an unlock keeps the old weapon or the new one with its empty bar.
TEST(GameManagerWeaponTest, TheNewWeaponAndItsEmptyBarAreCommittedTogether) {
  FlowFixture flow(With(kReturningPlayer, PrefsKeys::WEAPON_PROGRESS, 99));
  // With weapon level 0 the second weapon is still inactive, so adding the probe does not trigger
  // OnEnable and there is time to set its store.
  auto& probe = flow.objects().weapons[1]->gameObject().AddComponent<CommittedWeaponProbe>();
  probe.store = &flow.store();

  flow.objects().takeProgress->AddProgress();

  // The slice itself is already committed as 100, while the new level 1 and the empty bar become
  // visible only after the weapon has been switched on. Seeing level 1 with 100, or level 0 with
  // 0, would mean the two writes had been split.
  const Entries filled{{"WEAPON_LEVEL", 0}, {"WEAPON_PROGRESS", 100}};
  EXPECT_EQ(probe.seen, std::vector<Entries>{filled}) << "nothing of the unlock is committed while it runs";
  EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_LEVEL), 1);
  EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_PROGRESS), 0);
}

// Such a kill, between the slice that filled the bar and the unlock, leaves the bar full.
TEST(GameManagerWeaponTest, ABarThatStartsFullGivesTheNextWeaponAtTheFirstSlice) {
  // Both values start as a full bar, 150 being cut to 100. A check for reaching the maximum
  // exactly by adding would miss this state and the weapon would never unlock. The slice that
  // triggers the unlock is not carried over, so the bar ends at 0.
  for (const int saved : {100, 150}) {
    SCOPED_TRACE(saved);
    FlowFixture flow(With(kReturningPlayer, PrefsKeys::WEAPON_PROGRESS, saved));
    const testing_support::FlowObjects& level = flow.objects();
    ASSERT_EQ(level.takeProgress->Progress(), 100);

    level.takeProgress->AddProgress();

    EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_LEVEL), 1);
    EXPECT_EQ(flow.Stored(PrefsKeys::WEAPON_PROGRESS), 0);
    EXPECT_EQ(level.takeProgress->MaxProgress(), 200);
    EXPECT_EQ(level.notificationText->text(), "Axe");
    EXPECT_TRUE(level.weapons[1]->gameObject().activeSelf());
  }
}

struct FibonachiCase {
  int index;
  int value;
  // One hundred times value, held at the largest int when the product would not fit.
  int maxProgress;

  // GoogleTest finds this by argument lookup and prints the index instead of the raw bytes of the
  // row.
  friend void PrintTo(const FibonachiCase& row, std::ostream* out) { *out << "index " << row.index; }
};

class GameManagerFibonachiTest : public testing::TestWithParam<FibonachiCase> {};

// Any saved weapon level gives its maximum at once; from index 35 on the bar's maximum, and from
// 45 on the number itself, stop at the 32-bit maximum instead of overflowing.
TEST_P(GameManagerFibonachiTest, GivesTheBarsMaximumPerWeaponLevel) {
  const FibonachiCase& row = GetParam();
  EXPECT_EQ(GameManager::Fibonachi(row.index), row.value);
  // Builds a whole level with the extreme index as saved weapon level, so creation too has to cope
  // with negative levels and levels beyond the last weapon.
  FlowFixture flow(With(kReturningPlayer, PrefsKeys::WEAPON_LEVEL, row.index));
  EXPECT_EQ(flow.objects().gameManager->MaxProgress(), row.maxProgress);
}

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

// The rows sit on both sides of each limit. Index 34 gives 1493035200, which fits below
// 2147483647, while 24157817 * 100 at index 35 does not. Index 44 is the last number that fits;
// the next sum, 2971215073, is too large. Negative indexes give 0. SignedName is needed because a
// test name cannot contain a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Table, GameManagerFibonachiTest,
    testing::Values(FibonachiCase{kMinInt, 0, 0}, FibonachiCase{-1, 0, 0}, FibonachiCase{0, 1, 100},
                    FibonachiCase{1, 2, 200}, FibonachiCase{2, 3, 300}, FibonachiCase{3, 5, 500},
                    FibonachiCase{4, 8, 800}, FibonachiCase{5, 13, 1300}, FibonachiCase{6, 21, 2100},
                    FibonachiCase{7, 34, 3400}, FibonachiCase{8, 55, 5500}, FibonachiCase{9, 89, 8900},
                    FibonachiCase{10, 144, 14400}, FibonachiCase{34, 14930352, 1493035200},
                    FibonachiCase{35, 24157817, kMaxInt}, FibonachiCase{44, 1836311903, kMaxInt},
                    FibonachiCase{45, kMaxInt, kMaxInt}, FibonachiCase{60, kMaxInt, kMaxInt},
                    FibonachiCase{kMaxInt, kMaxInt, kMaxInt}),
    [](const auto& info) { return testing_support::SignedName("Index", info.param.index); });

// --- Fire mode ------------------------------------------------------------------------------------

TEST(GameManagerFireTest, EverySliceOutsideFireModeKeepsTheRunnerOutOfFireAndTheMusicStopped) {
  // Each slice repeats the stop, so three slices leave exactly three entries; the clear removes
  // those made while the level was created.
  FlowFixture flow(kReturningPlayer);
  flow.journal().Clear();
  for (int slice = 0; slice < 3; ++slice) flow.objects().combo->AddProgress();
  EXPECT_EQ(flow.journal().With("stop Music").size(), 3u);
  EXPECT_TRUE(flow.journal().With("play Music").empty());
  EXPECT_FALSE(flow.objects().fire->activeSelf());
}

// The fire object appears in both rounds; the switch affects the music alone.
TEST(GameManagerFireTest, FireModeStartsTheMusicOnlyWhenTheMusicSwitchIsOn) {
  for (const int music : {1, 0}) {
    FlowFixture flow(With(kReturningPlayer, PrefsKeys::MUSIC, music));
    flow.journal().Clear();
    flow.objects().combo->SetFinishFire();
    EXPECT_TRUE(flow.objects().fire->activeSelf()) << "music " << music;
    EXPECT_EQ(flow.journal().With("play Music").size(), music == 1 ? 1u : 0u) << "music " << music;
  }
}

// --- The run --------------------------------------------------------------------------------------

TEST(GameManagerStartTest, TheFirstTouchSwapsMenuForPlayScreenReportsTheStartAndRunsOnceTheCameraArrives) {
  // Separates what happens at the touch from what waits for the camera. The probe shows that the
  // play screen is already on when the start is reported.
  FlowFixture flow(With(kReturningPlayer, PrefsKeys::LEVEL, 3));
  flow.PlayIntro();
  ASSERT_TRUE(Shown(flow.objects().menu()));
  flow.journal().Clear();
  flow.journal().probe = [&flow] {
    return std::string("play ") + (Shown(flow.objects().play()) ? "on" : "off");
  };

  flow.Touch();
  // Analytics uses the saved index as it is, Level_3, whereas the intro label for the same level
  // would read one higher.
  EXPECT_EQ(flow.journal().With("analytics"),
            std::vector<std::string>{"analytics start Level_3 no-score | play on"});
  flow.RunFor(0.9);
  EXPECT_EQ(RunnerZ(flow), 0) << "the runner waits for the camera";
  EXPECT_FALSE(Shown(flow.objects().menu()));
  EXPECT_TRUE(Shown(flow.objects().play()));

  // Now 1.2 seconds after the touch: the camera has arrived and the runner moves. From here the
  // camera keeps 7 behind the runner on z, with some tolerance because both are in motion.
  flow.RunFor(0.3);
  EXPECT_GT(RunnerZ(flow), 0);
  ExpectAim(flow, {25, 0, 0}, 60);
  ExpectNear(flow.objects().camera->transform().position(), {0, 6, RunnerZ(flow) - 7}, 0.1f);
  EXPECT_EQ(flow.journal().With("analytics").size(), 1u);
}

// The finish line is not the end of the level: the runner goes on, the play screen stays fully
// visible and no analytics event is sent.
TEST(GameManagerEndTest, TheFinishForcesFireAndMovesTheCameraToTheFinishPoseWhileTheRunGoesOn) {
  FlowFixture flow(kReturningPlayer);
  flow.PlayIntro();
  flow.StartRun();
  flow.journal().Clear();

  Contact(flow, "Finish");
  EXPECT_TRUE(flow.objects().combo->IsFire());
  EXPECT_TRUE(flow.objects().fire->activeSelf());
  EXPECT_EQ(flow.journal().With("play Music").size(), 1u);
  // Taken at the contact, so the later comparison proves movement after the finish and not just
  // the run before it.
  const float atFinish = RunnerZ(flow);
  flow.RunFor(1.1);

  ExpectAim(flow, {25, -45, 0}, 70);
  EXPECT_GT(RunnerZ(flow), atFinish);
  EXPECT_TRUE(flow.journal().With("analytics").empty());
  EXPECT_TRUE(Shown(flow.objects().play()));
  EXPECT_EQ(Alpha(flow.objects().play()), 1);
}

// The journal is compared as a whole, so the order counts: music off, haptic, sound, then the
// report. The loss screen is already on when the report is made, unlike on a win.
TEST(GameManagerEndTest, ALossAtAWallEndsTheRunShowsTheLossScreenThenReportsTheFailAndOrbitsTheStartPivot) {
  FlowFixture flow(kReturningPlayer);
  flow.PlayIntro();
  flow.StartRun();
  flow.journal().Clear();
  ProbeEndScreens(flow);

  Contact(flow, "BrickTrigger", true);
  EXPECT_EQ(flow.journal().entries,
            (std::vector<std::string>{"stop Music", "haptic failure", "play Sounds wallGameOver",
                                      "analytics fail Level_0 no-score | win off, loss on"}));
  EXPECT_EQ(flow.objects().mover->StopMoveType(), StopMoveType::GameEnd);
  const float runnerZ = RunnerZ(flow);

  flow.RunFor(0.4);
  EXPECT_FALSE(Shown(flow.objects().play()));
  EXPECT_EQ(Alpha(flow.objects().loss()), 1);
  // A touch after the end must not start the run again; the runner has to be at the same z three
  // seconds after the contact.
  flow.Touch();
  flow.RunFor(2.6);
  EXPECT_EQ(RunnerZ(flow), runnerZ);
  // After a loss during the run the pivot lies straight ahead of the runner, at x 0.
  ExpectOrbitAround(flow, {0, 0, runnerZ + 5.87f});
}

TEST(GameManagerEndTest,
     AWinAtTheScoreWallEndsLikeALossButReportsTheCompleteBeforeTheWinScreenAndOrbitsTheFinishPivot) {
  FlowFixture flow(kReturningPlayer);
  flow.PlayIntro();
  flow.StartRun();
  // The finish comes first so that the camera is in its finish pose, and 1.2 seconds let it get
  // there before the level ends.
  Contact(flow, "Finish");
  flow.RunFor(1.2);
  flow.journal().Clear();
  ProbeEndScreens(flow);

  // Called directly instead of building a score wall. The win gives the same stop, haptic and
  // sound as a loss, but the report goes out while both end screens are still off.
  flow.objects().gameManager->OnLevelEnd(GameEndType::GameWin);
  EXPECT_EQ(flow.journal().entries,
            (std::vector<std::string>{"stop Music", "haptic failure", "play Sounds wallGameOver",
                                      "analytics complete Level_0 no-score | win off, loss off"}));
  EXPECT_TRUE(Shown(flow.objects().win()));
  EXPECT_EQ(flow.objects().mover->StopMoveType(), StopMoveType::GameEnd);
  const float runnerZ = RunnerZ(flow);

  flow.RunFor(3);
  EXPECT_FALSE(Shown(flow.objects().play()));
  EXPECT_FALSE(Shown(flow.objects().loss()));
  EXPECT_EQ(RunnerZ(flow), runnerZ);
  // The finish pose looks from the side, so this pivot is shifted to x -2.13, unlike the one after
  // a loss.
  ExpectOrbitAround(flow, {-2.13f, 0, runnerZ + 5.13f});
}

// --- Analytics ------------------------------------------------------------------------------------

TEST(AnalyticsManagerTest, StartsTheClientAtFirstActivationAndAgainAtEachConsentOutcome) {
  FlowFixture flow(kReturningPlayer);
  EXPECT_EQ(flow.journal().With("analytics"), std::vector<std::string>{"analytics init"});

  auto& analytics = *flow.scene().Find("Managers")->GetComponent<AnalyticsManager>();
  // The outcomes are delivered through the listener interface, the way a consent source would call
  // them.
  ITrackingConsentListener& listener = analytics;
  // Drops the start made at activation, so the four entries below belong to the four outcomes, one
  // each, including denial.
  flow.journal().Clear();
  listener.OnConsentNotDetermined();
  listener.OnConsentRestricted();
  listener.OnConsentDenied();
  listener.OnConsentAuthorized();
  EXPECT_EQ(flow.journal().entries, std::vector<std::string>(4, "analytics init"));
}

}  // namespace
}  // namespace game
