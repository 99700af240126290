/*
 * Plays the runner through small levels and checks weapons, knife, slices, wall and finish
 * contacts and the boss finale. RunnerScene builds the objects under a switched-off holder,
 * activates them together, then connects combo meter, weapon bar, camera and player through their
 * Init calls. Tests either hand an ingredient straight to the player with Slice or let physics
 * make the contact with RunUntil. Results are read from the ends list, the labels and the recorded
 * audio, haptics and analytics calls, while fire mode usually comes in through the meter, whose
 * callback calls SetFire.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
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
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HapticsPlayer.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/anim/CameraShakeAnim.h"
#include "game/anim/MoveAnim.h"
#include "game/anim/OrbitRotationAnim.h"
#include "game/anim/RotationAnim.h"
#include "game/anim/ShakeAnim.h"
#include "game/anim/ShortScaleAnim.h"
#include "game/cameras/MainCamera.h"
#include "game/finish/TargetFinish.h"
#include "game/items/Boss.h"
#include "game/items/Ingredient.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/ScreensManager.h"
#include "game/managers/SoundsManager.h"
#include "game/player/GameEndType.h"
#include "game/player/Player.h"
#include "game/player/PlayerMover.h"
#include "game/player/StopMoveType.h"
#include "game/player/Tray.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponChange.h"
#include "game/ui/gameplay/Attention.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/ComboShowState.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/walls/Brick.h"
#include "game/walls/BrickTrigger.h"
#include "game/walls/Wall.h"
#include "game/walls/WallType.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

using engine::AudioCall;
using engine::GameObject;
using engine::Scene;
using engine::Vector3;
using testing_support::LevelFixture;
using Ends = std::vector<GameEndType>;

// The ends of the int range serve as saved weapon levels, to show that stepping from them neither
// overflows nor wraps.
constexpr int kMinInt = std::numeric_limits<int>::min();
constexpr int kMaxInt = std::numeric_limits<int>::max();

// Ingredients and contact boxes are placed at this height too, so the runner's small trigger
// volume meets them.
constexpr float kRunnerY = 0.5f;
// Contacts mostly sit at z = 0, so at the normal speed of 4 the runner gets there in about half a
// second.
constexpr float kStartZ = -2;

// A level with the runner as the scene sets it up (mover, trigger volume, knife, effects and
// three weapons), the combo meter, the weapon bar, the camera, the sound manager and the two
// screens of the boss finale, all wired the way the game manager wires them: the meter's
// onFull switches the runner's fire mode and the level end is written down.
class RunnerScene {
 public:
  explicit RunnerScene(LevelFixture::Options options = {}, int weaponLevel = 0) : level_(options) {
    engine::Services& services = level_.game().application().services();
    services.SetAnalytics(analytics);
    // These settings are stored before the sound manager is built, so it finds them already there.
    for (const auto key : {PrefsKeys::SOUNDS, PrefsKeys::VIBRATIONS, PrefsKeys::MUSIC})
      store().SetInt(key, 1);
    // The weapon level has to be stored before Player::Init, which shows the weapon saved under
    // this key.
    store().SetInt(PrefsKeys::WEAPON_LEVEL, weaponLevel);
    Scene& scene = level_.scene();
    // Everything is wired while off and then switched on at once, as a loading scene would be.
    GameObject& holder = scene.CreateObject("Level");
    holder.SetActive(false);
    holder_ = &holder.transform();
    BuildSounds(scene);
    BuildScreens(scene);
    BuildCamera(scene);
    BuildMeter(scene);
    BuildBar(scene);
    BuildRunner(scene);
    holder.SetActive(true);
    // The callback reads player_ when it is called, and SetFire is the only link from the meter to
    // the runner; without it a full meter would change nothing on the player.
    combo_->Init([this](bool full) { player_->SetFire(full); });
    // The range is far wider than the handful of slices in a test, so Progress can be read as a
    // plain count of slices.
    bar_->Init(0, 1000, {}, {});
    player_->Init(*combo_, *bar_, *camera_, [this](GameEndType end) { ends.push_back(end); });
    // Opens input, so StartMove and SetMovePosX take effect in the tests.
    mover().StopMove(StopMoveType::FingerUp);
    level_.game().Frames(1);
  }
  // The Init callbacks capture this object's address, so it must not be copied.
  RunnerScene(const RunnerScene&) = delete;
  RunnerScene& operator=(const RunnerScene&) = delete;
  // The registry outlives the scene, so both slots are emptied before the managers they point to
  // are destroyed with the level.
  ~RunnerScene() {
    Global::soundsManager = nullptr;
    Global::screensManager = nullptr;
  }

  LevelFixture& level() { return level_; }
  Scene& scene() { return level_.scene(); }
  engine::MemorySettingsStore& store() { return level_.store(); }
  engine::Time& time() { return level_.game().time(); }
  Player& player() { return *player_; }
  PlayerMover& mover() { return *player_->GetComponent<PlayerMover>(); }
  Combo& combo() { return *combo_; }
  TakeProgress& bar() { return *bar_; }
  RotationAnim& knife() { return *player_->_rotationAnim; }
  GameWinScreen& winScreen() { return *Global::screensManager->gameWinScreen; }
  GamePlayScreen& playScreen() { return *Global::screensManager->gamePlayScreen; }
  // Reads the label and not a counter, so the text is empty until the first coin has been written.
  std::string coins() const { return combo_->_moneyText->text(); }
  std::string comboCount() const { return combo_->_valueText->text(); }
  float z() const { return player_->transform().position().z; }

  void Frames(int count) { level_.game().Frames(count); }
  void RunFor(double seconds) { level_.game().RunFor(seconds); }
  // Runs forward from the start line until `done` holds, for two seconds at most.
  template <class Done>
  void RunUntil(Done done) {
    // Gives up quietly after 120 frames, so a caller has to check afterwards that its condition
    // came true.
    mover().StartMove();
    for (int frame = 0; frame < 120 && !done(); ++frame) Frames(1);
  }
  void RunThrough() {
    mover().StartMove();
    // At 60 frames a second this is 1.5 seconds, which at speed 4 takes the runner from -2 to
    // about 4, well past anything at z = 0.
    Frames(90);
  }

  // The default z of 0 puts the ingredient in the runner's way; Slice passes 50 instead.
  Ingredient& PlaceIngredient(int index, int maxGroupIndex, float z = 0) {
    Ingredient& ingredient = level_.PlaceIngredient();
    ingredient.SetItemIndex(index);
    ingredient.SetMaxGroupIndex(maxGroupIndex);
    ingredient.transform().SetPosition({0, kRunnerY, z});
    return ingredient;
  }
  void Slice(int index, int maxGroupIndex) {
    // At z = 50 the ingredient is out of the runner's reach, so it is counted through this direct
    // call and not a second time by a physics contact.
    player_->OnTriggerItem(PlaceIngredient(index, maxGroupIndex, 50));
  }

  // The constant vibrations and the plays of the hit source, in order.
  std::vector<float> HitAmplitudes() {
    std::vector<float> amplitudes;
    for (const engine::HapticCall& call : level_.haptics().calls()) {
      // Presets such as the heavy impact are another alternative of the variant, so get_if returns
      // null for them and they are left out.
      if (const auto* constant = std::get_if<engine::ConstantHaptic>(&call))
        amplitudes.push_back(constant->amplitude);
    }
    return amplitudes;
  }
  std::vector<float> HitVolumes() {
    std::vector<float> volumes;
    for (const AudioCall& call : level_.audio().calls()) {
      // Filters by the name of the source object, which BuildSounds must therefore keep as "Hit";
      // plays of other sources are left out.
      if (call.source == "Hit" && call.kind == AudioCall::Kind::Play) volumes.push_back(call.volume);
    }
    return volumes;
  }
  int Plays(const std::string& clip) {
    // Counts by clip name whatever source played it, so a sound may move to another source without
    // changing the result.
    return static_cast<int>(std::count_if(
        level_.audio().calls().begin(), level_.audio().calls().end(),
        [&](const AudioCall& call) { return call.kind == AudioCall::Kind::Play && call.clip == clip; }));
  }
  int HeavyImpacts() {
    return static_cast<int>(std::count(level_.haptics().calls().begin(), level_.haptics().calls().end(),
                                       engine::HapticCall{engine::HapticPreset::HeavyImpact}));
  }
  bool MusicStopped() {
    const auto& calls = level_.audio().calls();
    // A stop at any time since the recording began counts, so this tells that the music was
    // stopped and not when.
    return std::any_of(calls.begin(), calls.end(), [](const AudioCall& call) {
      return call.kind == AudioCall::Kind::Stop && call.source == "Music";
    });
  }

  // Level ends in the order the player reported them, repeats included.
  Ends ends;
  // Declared before level_, so the recorder is still there while the level that reports to it is
  // torn down.
  engine::RecordingAnalytics analytics;
  engine::ParticleSystem* fire = nullptr;
  engine::ParticleSystem* gameOver = nullptr;
  engine::ParticleSystem* hit = nullptr;
  GameObject* camera = nullptr;

 private:
  template <class T>
  T& Add(Scene& scene, const char* name, engine::Transform* parent = nullptr) {
    return Object(scene, name, parent).AddComponent<T>();
  }
  GameObject& Object(Scene& scene, const char* name, engine::Transform* parent = nullptr) {
    // Objects without a parent of their own go under the holder, which keeps them switched off
    // until the whole scene is wired.
    return scene.CreateObject(name, parent ? parent : holder_);
  }
  engine::ParticleSystem& Effect(Scene& scene, const char* name, engine::Transform& parent) {
    auto& effect = Add<engine::ParticleSystem>(scene, name, &parent);
    // With automatic play off, a playing effect in a check means that game code started it.
    effect.playOnAwake = false;
    return effect;
  }

  void BuildSounds(Scene& scene) {
    auto& sounds = Add<SoundsManager>(scene, "Sounds");
    // The name given here becomes the name of the source's object and is what HitVolumes and
    // MusicStopped look for in the recorded calls.
    const auto source = [&](const char* name, const engine::AudioClip* clip) {
      auto& added = Add<engine::AudioSource>(scene, name, &sounds.transform());
      added.clip = clip;
      return &added;
    };
    sounds.soundsAudioSource = source("Effects", nullptr);
    sounds.bgMusicAudioSource = source("Music", &music_);
    sounds.buttonClickAudioSource = source("Click", nullptr);
    sounds.hitAudioSource = source("Hit", &slice_);
    sounds.wallHitSound = &wallHit_;
    sounds.applauseSound = &applause_;
  }

  void BuildScreens(Scene& scene) {
    GameObject& canvas = engine::CreateUIObject(scene, "Canvas", holder_);
    auto& screens = Add<ScreensManager>(scene, "Screens");
    screens.canvas = &canvas.AddComponent<engine::Canvas>();
    // The play screen starts shown and the win screen hidden, so the finale test can see both
    // change over.
    screens.gamePlayScreen = &Screen<GamePlayScreen>(scene, canvas, "GamePlay", true);
    screens.gameWinScreen = &Screen<GameWinScreen>(scene, canvas, "GameWin", false);
  }

  template <class T>
  T& Screen(Scene& scene, GameObject& canvas, const char* name, bool shown) {
    // Wired while off, as the scene data would be before the screen's first activation.
    GameObject& object = engine::CreateUIObject(scene, name, &canvas.transform());
    object.SetActive(false);
    auto& screen = object.AddComponent<T>();
    screen.levelText = &Add<engine::Text>(scene, "Level", &object.transform());
    auto& button =
        engine::CreateUIObject(scene, "Button", &object.transform()).AddComponent<engine::Button>();
    // The two screens have different names for their button field, so the branch must be chosen at
    // compile time; an ordinary if would not compile for either type.
    if constexpr (std::is_same_v<T, GameWinScreen>) {
      screen.nextLevelButton = &button;
    } else {
      screen.restartButton = &button;
    }
    object.SetActive(shown);
    return screen;
  }

  void BuildCamera(Scene& scene) {
    GameObject& object = Object(scene, "Camera");
    // Kept so that the wall test can compare the camera's position before, during and after the
    // shake.
    camera = &object;
    object.AddComponent<engine::Camera>();
    object.AddComponent<OrbitRotationAnim>();
    object.AddComponent<CameraShakeAnim>();
    camera_ = &object.AddComponent<MainCamera>();
  }

  void BuildMeter(Scene& scene) {
    GameObject& object = Object(scene, "Combo");
    // The scale animation sits on the same object as the meter, while the shake goes on the
    // Attention child below.
    object.AddComponent<ShortScaleAnim>();
    combo_ = &object.AddComponent<Combo>();
    GameObject& attention = scene.CreateObject("Attention", &object.transform());
    attention.AddComponent<ShakeAnim>();
    combo_->_attention = &attention.AddComponent<Attention>();
    combo_->_titleText = &Add<engine::Text>(scene, "Title", &object.transform());
    combo_->_valueText = &Add<engine::Text>(scene, "Value", &object.transform());
    combo_->_moneyText = &Add<engine::Text>(scene, "Money", &object.transform());
    combo_->_progressFill = &Add<engine::Image>(scene, "Fill", &object.transform());
  }

  void BuildBar(Scene& scene) {
    GameObject& object = Object(scene, "TakeProgress");
    bar_ = &object.AddComponent<TakeProgress>();
    bar_->_progressImage = &Add<engine::Image>(scene, "Fill", &object.transform());
    GameObject& text = scene.CreateObject("Percent", &object.transform());
    bar_->_percentText = &text.AddComponent<engine::Text>();
    bar_->_progressTextShortScaleAnim = &text.AddComponent<ShortScaleAnim>();
  }

  void BuildRunner(Scene& scene) {
    GameObject& object = Object(scene, "Player");
    object.SetTag("Player");
    object.transform().SetPosition({0, kRunnerY, kStartZ});
    object.AddComponent<PlayerMover>();
    player_ = &object.AddComponent<Player>();
    auto& volume = object.AddComponent<engine::BoxCollider>();
    // The volume is much narrower than the road, so steering to x = 1.5 can take the runner off an
    // ingredient at x = 0.
    volume.SetSize({0.3f, 0.3f, 0.3f});
    volume.SetIsTrigger(true);
    // A kinematic body is moved by the mover and not by gravity, and still takes part in trigger
    // contacts.
    object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    Add<Tray>(scene, "Tray", &object.transform());
    GameObject& knife = scene.CreateObject("Knife", &object.transform());
    player_->_rotationAnim = &knife.AddComponent<RotationAnim>();
    // The order of this list gives the meaning of the saved weapon level: 0 is Knife, 1 is Cleaver
    // and 2 is Katana.
    for (const char* name : {"Knife", "Cleaver", "Katana"}) {
      auto& weapon = Add<Weapon>(scene, name, &knife.transform());
      weapon._name = name;
      player_->_weaponsList.push_back(&weapon);
    }
    // The same pointer goes to the player and to the fixture's public field, so tests watch the
    // very effect the player switches.
    fire = player_->_fireParticelSystem = &Effect(scene, "Fire", object.transform());
    gameOver = player_->_gameOverParticelSystem = &Effect(scene, "GameOver", object.transform());
    hit = player_->_hitParticelSystem = &Effect(scene, "Hit", object.transform());
  }

  // The clips stand before level_ because the audio sources keep pointers to them; members are
  // destroyed in reverse order, so the clips outlast the sources.
  engine::AudioClip music_{"music", 60};
  engine::AudioClip slice_{"slice", 0.2f};
  engine::AudioClip wallHit_{"wallHit", 1};
  engine::AudioClip applause_{"applause", 1};
  LevelFixture level_;
  engine::Transform* holder_ = nullptr;
  Combo* combo_ = nullptr;
  TakeProgress* bar_ = nullptr;
  MainCamera* camera_ = nullptr;
  Player* player_ = nullptr;
};

// A brick counts as blown out once its body is no longer kinematic and physics moves it. All
// bricks have to be loose, and a wall with an empty brick list would count as exploded too.
bool Exploded(const Wall& wall) {
  return std::all_of(wall._bricksList.begin(), wall._bricksList.end(),
                     [](const Brick* brick) { return !brick->_brickTrigger->Rigidbody()->isKinematic(); });
}

// An angle in degrees brought into (-180, 180].
float Signed(float degrees) { return engine::Mathf::DeltaAngle(0, degrees); }

// --- Setup and weapons -------------------------------------------------------------------------

TEST(PlayerTest, InitStartsOutOfFireModeWithTheSavedWeaponShown) {
  RunnerScene scene({}, 1);

  EXPECT_EQ(scene.player().MoveControllable(), &scene.mover());
  EXPECT_EQ(scene.mover().MoveSpeed(), 4.0f);
  EXPECT_FALSE(scene.fire->gameObject().activeSelf());
  // The runner stands at x = 0, which counts as the left half, so the slow spin is negative.
  EXPECT_EQ(scene.knife().Rotation(), (Vector3{0, 0, -5}));
  ASSERT_NE(scene.player().CurrentWeapon(), nullptr);
  EXPECT_EQ(scene.player().CurrentWeapon()->Name(), "Cleaver");
  const auto& weapons = scene.player()._weaponsList;
  EXPECT_FALSE(weapons[0]->gameObject().activeSelf());
  EXPECT_TRUE(weapons[1]->gameObject().activeSelf());
  EXPECT_FALSE(weapons[2]->gameObject().activeSelf());

  scene.player().SetMoveSpeed(6.5f);
  EXPECT_EQ(scene.mover().MoveSpeed(), 6.5f);
}

TEST(PlayerTest, ChangeWeaponStepsWithinTheListSavesAndThenReportsTheCurrentWeapon) {
  struct Case {
    const char* name;
    int saved;
    bool isAdd;
    int index;
    const char* weapon;
  };
  // The saved index moves by one and is held within 0 to 2: 2 up stays 2, 0 down stays 0 and 5 up
  // becomes 2. At the ends of the int range a plain plus or minus one would overflow, so the
  // result has to be limited without relying on it.
  for (const Case entry :
       {Case{"Up", 0, true, 1, "Cleaver"}, Case{"Down", 2, false, 1, "Cleaver"},
        Case{"UpFromTheLast", 2, true, 2, "Katana"}, Case{"DownFromTheFirst", 0, false, 0, "Knife"},
        Case{"FromBeyondTheList", 5, true, 2, "Katana"},
        Case{"UpFromTheTopOfTheRange", kMaxInt, true, 2, "Katana"},
        Case{"DownFromTheBottomOfTheRange", kMinInt, false, 0, "Knife"}}) {
    SCOPED_TRACE(entry.name);
    RunnerScene scene({}, entry.saved);
    std::vector<WeaponChange> changes;
    // Starts at a value that is no valid index, so a callback that did not run cannot look like a
    // match.
    int savedWhenReported = -1;

    scene.player().ChangeWeapon(entry.isAdd, [&](WeaponChange change) {
      // Reading the store inside the callback proves that the new level was saved before the
      // change was reported.
      savedWhenReported = scene.store().GetInt(PrefsKeys::WEAPON_LEVEL);
      changes.push_back(change);
    });

    EXPECT_EQ(scene.store().GetInt(PrefsKeys::WEAPON_LEVEL), entry.index);
    EXPECT_EQ(savedWhenReported, entry.index);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Name, entry.weapon);
    // The flag stays false even where the weapon did change, as in the case Up.
    EXPECT_FALSE(changes[0].IsChanged);
    for (std::size_t i = 0; i < 3; ++i) {
      // The one weapon at the new index is shown and the other two are hidden.
      EXPECT_EQ(scene.player()._weaponsList[i]->gameObject().activeSelf(),
                static_cast<int>(i) == entry.index);
    }
  }
}

TEST(PlayerTest, ASavedWeaponLevelBeyondTheListHidesEveryWeapon) {
  // Loading does not pull a saved level into the list, unlike a step with ChangeWeapon; 3 is the
  // first index past the end.
  for (const int saved : {3, -1, kMinInt, kMaxInt}) {
    SCOPED_TRACE(saved);
    RunnerScene outside({}, saved);
    for (const Weapon* weapon : outside.player()._weaponsList)
      EXPECT_FALSE(weapon->gameObject().activeSelf());
    EXPECT_EQ(outside.player().CurrentWeapon(), nullptr);
  }

  RunnerScene scene({}, 3);

  // Stepping down from 3 lands on the last weapon. The callback is left empty here, so
  // ChangeWeapon must work without one to report to.
  scene.player().ChangeWeapon(false, {});
  EXPECT_EQ(scene.store().GetInt(PrefsKeys::WEAPON_LEVEL), 2);
  EXPECT_TRUE(scene.player()._weaponsList[2]->gameObject().activeSelf());
}

// --- Knife -------------------------------------------------------------------------------------

TEST(PlayerTest, FireModeSpeedsUpTheRunnerLightsTheFireAndSpinsTheKnifeFaster) {
  RunnerScene scene;
  scene.player().SetFire(true);
  // Fire mode doubles the speed from 4 to 8 and makes the spin four times as fast, from -5 to -20;
  // leaving it must bring both values back.
  EXPECT_EQ(scene.mover().MoveSpeed(), 8.0f);
  EXPECT_TRUE(scene.fire->gameObject().activeSelf());
  EXPECT_EQ(scene.knife().Rotation(), (Vector3{0, 0, -20}));
  EXPECT_TRUE(scene.knife().IsAnim());

  scene.player().SetFire(false);
  EXPECT_EQ(scene.mover().MoveSpeed(), 4.0f);
  EXPECT_FALSE(scene.fire->gameObject().activeSelf());
  EXPECT_EQ(scene.knife().Rotation(), (Vector3{0, 0, -5}));
}

// The spin turns the other way on the right half of the road; x = 0 counts as left. The spin
// is restarted once per crossing only, which a stopped knife shows.
TEST(PlayerTest, CrossingTheMiddleFlipsTheSpinOnceAndTheRunnerYawsWithItsOffset) {
  struct Step {
    float x;
    // Whether this step crosses the middle and so has to start the knife again.
    bool restarted;
    float spin;
  };
  RunnerScene scene;
  scene.player().SetFire(true);
  // The runner starts at x = 0 on the left. 0.5 crosses, 1.5 stays right, 0 crosses back, -1 stays
  // left and 0.25 crosses again, so three of the five steps restart the spin.
  for (const Step step : {Step{0.5f, true, 20}, Step{1.5f, false, 20}, Step{0.0f, true, -20},
                          Step{-1.0f, false, -20}, Step{0.25f, true, 20}}) {
    SCOPED_TRACE(step.x);
    // The knife is stopped by hand before each step, so a running knife afterwards can only mean
    // that the player restarted it.
    scene.knife().SetIsAnim(false);
    scene.mover().SetMovePosX(step.x);
    scene.Frames(1);
    EXPECT_EQ(scene.knife().IsAnim(), step.restarted);
    EXPECT_EQ(scene.knife().Rotation().z, step.spin);
    // The runner turns 10 degrees for each unit of offset, so 1.5 gives 15 and -1 gives -10.
    // Signed makes an angle reported as 350 read as -10.
    EXPECT_NEAR(Signed(scene.player().transform().eulerAngles().y), 10 * step.x, 1e-3f);
  }
  EXPECT_NEAR(Signed(scene.player().transform().eulerAngles().x), 0, 1e-3f);
  EXPECT_NEAR(Signed(scene.player().transform().eulerAngles().z), 0, 1e-3f);
}

// --- Slices ------------------------------------------------------------------------------------

// Each case is a run of slices (item index, last index of its group) with the coins and the
// combo count after each one. The coins label is first written by the first coin.
struct SliceCase {
  const char* name;
  std::vector<std::pair<int, int>> slices;
  std::vector<std::string> coins;
  std::vector<std::string> combo;

  friend void PrintTo(const SliceCase& entry, std::ostream* out) { *out << entry.name; }
};

class PlayerSliceTest : public testing::TestWithParam<SliceCase> {};

TEST_P(PlayerSliceTest, AnInOrderSliceEarnsACoinAndRaisesTheComboAnOutOfOrderOneResetsIt) {
  const SliceCase& entry = GetParam();
  RunnerScene scene;
  for (std::size_t i = 0; i < entry.slices.size(); ++i) {
    SCOPED_TRACE(i);
    // The slices of a case share one scene, so each result depends on the slices before it.
    scene.Slice(entry.slices[i].first, entry.slices[i].second);
    EXPECT_EQ(scene.coins(), entry.coins[i]);
    EXPECT_EQ(scene.comboCount(), entry.combo[i]);
  }
}

// A slice is in order if it follows the index before it, or is index 0 after the last of a group.
// In SkippedLastOfAGroup 0 comes after 1 of 2, so the combo falls to 0 while the coin stays; the
// next slice is in order and makes coins 2 and combo 1. In SkippedInsideAGroup the jump from 1 to
// 3 resets the combo, but 3 closes its group, so the 0 after it counts again.
INSTANTIATE_TEST_SUITE_P(Groups, PlayerSliceTest,
                         testing::Values(
                             // The first ingredient of a level is never in order.
                             SliceCase{"TwoWholeGroups",
                                       {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}},
                                       {"", "1", "2", "3", "4"},
                                       {"0", "1", "2", "3", "4"}},
                             SliceCase{
                                 "GroupsOfOne", {{0, 0}, {0, 0}, {0, 0}}, {"", "1", "2"}, {"0", "1", "2"}},
                             SliceCase{"SkippedLastOfAGroup",
                                       {{0, 2}, {1, 2}, {0, 1}, {1, 1}},
                                       {"", "1", "1", "2"},
                                       {"0", "1", "0", "1"}},
                             SliceCase{"SkippedInsideAGroup",
                                       {{0, 3}, {1, 3}, {3, 3}, {0, 2}},
                                       {"", "1", "1", "2"},
                                       {"0", "1", "0", "1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerTest, EverySliceFeedsBothMetersAndScalesTheHitToTheMeterOrToFullInFireMode) {
  RunnerScene scene;
  Ingredient& first = scene.PlaceIngredient(3, 3, 50);
  // The pointer is taken before the slice, because the ingredient lets go of its model when it is
  // sliced.
  const engine::GameObject* model = first._object;
  scene.player().OnTriggerItem(first);
  // Asked before the frame ends, which frees the model.
  EXPECT_TRUE(model->isDestroying()) << "the sliced model goes";
  scene.Frames(1);

  for (int i = 0; i < 4; ++i) scene.Slice(0, 0);
  // One slice plus four more makes 5 on the bar, and at 0.05 a slice the meter stands at 0.25.
  EXPECT_EQ(scene.bar().Progress(), 5);
  EXPECT_EQ(scene.combo().Progress(), 0.25f);

  // Switches fire mode on directly, so the meter need not be filled with twenty slices first.
  scene.combo().SetFinishFire();
  ASSERT_EQ(scene.combo().ComboShowState(), ComboShowState::Fire);
  scene.Slice(0, 0);
  EXPECT_EQ(scene.bar().Progress(), 6) << "fire mode stops the meter, not the weapon bar";

  // The managers raise a level below 0.1 to 0.1.
  const std::vector<float> expected{0.1f, 0.1f, 0.15f, 0.2f, 0.25f};
  // The strength of a hit is the meter's value after the slice: 0.05 is raised to 0.1, then come
  // 0.1, 0.15, 0.2 and 0.25.
  std::vector<float> amplitudes = scene.HitAmplitudes();
  std::vector<float> volumes = scene.HitVolumes();
  ASSERT_EQ(amplitudes.size(), 6u);
  ASSERT_EQ(volumes.size(), 6u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(amplitudes[i], expected[i]) << i;
    EXPECT_FLOAT_EQ(volumes[i], expected[i]) << i;
  }
  // The sixth hit falls in fire mode, where full means 2 for the vibration but 1 for the volume.
  EXPECT_EQ(amplitudes[5], 2.0f);
  EXPECT_EQ(volumes[5], 1.0f);
}

// --- Contacts ----------------------------------------------------------------------------------

TEST(PlayerContactTest, RunningIntoAnIngredientSlicesIt) {
  RunnerScene scene;
  Ingredient& ingredient = scene.PlaceIngredient(0, 0);

  scene.RunUntil([&] { return ingredient._object == nullptr; });

  // RunUntil may have run out of frames, so the condition is asserted again before the meters are
  // read.
  EXPECT_EQ(ingredient._object, nullptr) << "the model is gone";
  EXPECT_EQ(scene.bar().Progress(), 1);
  EXPECT_FLOAT_EQ(scene.combo().Progress(), 0.05f);
  EXPECT_TRUE(scene.ends.empty());
}

// A sliced ingredient keeps its collider until it goes, 2 seconds later.
TEST(PlayerContactTest, ASlicedIngredientCountsOnceWhenTheRunnerSteersOffAndBackOnIt) {
  RunnerScene scene;
  // Index 1 earns a coin here even as the first slice, so the checks below start from a combo of
  // 1, which a wrong second count would disturb.
  Ingredient& ingredient = scene.PlaceIngredient(1, 3);
  scene.RunUntil([&] { return ingredient.IsSliced(); });
  ASSERT_TRUE(ingredient.IsSliced());
  // Stops the forward motion but leaves input open, so the runner can still be placed sideways
  // over the same spot.
  scene.mover().StopMove(StopMoveType::FingerUp);

  // Each pass leaves the ingredient and comes back, with a few frames on either side so that
  // physics sees the contact end and begin. Both passes take 12 frames, far less than the 2
  // seconds the ingredient remains.
  for (int pass = 0; pass < 2; ++pass) {
    scene.mover().SetMovePosX(1.5f);
    scene.Frames(3);
    scene.mover().SetMovePosX(0);
    scene.Frames(3);
  }

  EXPECT_FALSE(ingredient.gameObject().isDestroying()) << "the runner touched it while it was still there";
  EXPECT_EQ(scene.bar().Progress(), 1);
  EXPECT_FLOAT_EQ(scene.combo().Progress(), 0.05f);
  EXPECT_EQ(scene.coins(), "1");
  // Counting index 1 a second time would be out of order and would throw the combo back to 0.
  EXPECT_EQ(scene.comboCount(), "1") << "the combo goes on";
  EXPECT_EQ(scene.HitVolumes().size(), 1u);
  EXPECT_EQ(scene.HitAmplitudes().size(), 1u);
}

// The road is solid, for the bricks that fall on it; the runner's trigger passes through it as
// through a trigger.
TEST(PlayerContactTest, AContactOfAnyOtherTagChangesNothingAndDoesNotHoldTheRunnerUp) {
  for (const bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "a trigger" : "a solid collider");
    RunnerScene scene;
    GameObject& road = scene.scene().CreateObject("Road");
    road.SetTag("Road");
    road.AddComponent<engine::BoxCollider>().SetIsTrigger(trigger);
    road.transform().SetPosition({0, kRunnerY, 0});
    scene.RunThrough();

    EXPECT_TRUE(scene.ends.empty());
    // The road box stands at z = 0, so getting beyond 0.5 shows that the runner went through it.
    EXPECT_GT(scene.z(), 0.5f);
    EXPECT_EQ(scene.bar().Progress(), 0);
    EXPECT_TRUE(scene.knife().IsAnim());
  }
}

TEST(PlayerContactTest, ABrickOutsideFireModeEndsTheRunAndStopsTheKnifeForGood) {
  RunnerScene scene;
  scene.level().BuildWall(WallType::Simple, 6, 14);

  scene.RunUntil([&] { return !scene.ends.empty(); });

  // The extra frames give further brick contacts the time to report, which a check right after the
  // first end would miss.
  scene.Frames(30);
  // The runner touches many bricks of the wall at once; the run ends once, not once a brick.
  EXPECT_EQ(scene.ends, Ends(1, GameEndType::GameOver));
  EXPECT_TRUE(scene.gameOver->isPlaying());
  EXPECT_FALSE(scene.knife().IsAnim());
  scene.player().SetFire(true);
  EXPECT_FALSE(scene.knife().IsAnim()) << "fire mode no longer restarts the knife";
  scene.player().RotateKnife();
  EXPECT_FALSE(scene.knife().IsAnim());
}

TEST(PlayerContactTest, ABrickInFireModeBlowsItsWallApartOnceAndTheRunGoesOn) {
  RunnerScene scene;
  Wall& wall = scene.level().BuildWall(WallType::Simple, 6, 14);
  // Puts the meter into fire, and its callback passes that on to the player before the run begins.
  scene.combo().SetFinishFire();
  // The resting position is noted first, because the shake must bring the camera back to exactly
  // this point.
  const Vector3 cameraRest = scene.camera->transform().position();

  scene.RunUntil([&] { return Exploded(wall); });
  // Ten frames are about a sixth of a second, so the shake of half a second is still going on.
  scene.Frames(10);
  EXPECT_NE(scene.camera->transform().position(), cameraRest) << "the camera shakes";

  EXPECT_TRUE(Exploded(wall));
  EXPECT_TRUE(scene.ends.empty());
  EXPECT_TRUE(scene.hit->isPlaying());
  EXPECT_EQ(scene.Plays("wallHit"), 1) << "the exploded bricks are no longer bricks to the runner";
  EXPECT_EQ(scene.HeavyImpacts(), 1);
  EXPECT_GT(scene.z(), 0.5f);
  EXPECT_TRUE(scene.knife().IsAnim());
  EXPECT_FALSE(scene.gameOver->isPlaying());
  scene.RunFor(0.5);
  EXPECT_EQ(scene.camera->transform().position(), cameraRest) << "for half a second";
}

TEST(PlayerContactTest, TheFinishWinsTheRunAndTheNextBrickOutsideFireModeIsAWin) {
  RunnerScene scene;
  GameObject& gate = scene.scene().CreateObject("Gate");
  gate.SetTag("Finish");
  gate.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  // Halfway between the start at -2 and z = 0, so the runner goes through the finish before it
  // reaches the wall.
  gate.transform().SetPosition({0, kRunnerY, -1});
  scene.level().BuildWall(WallType::FinishScore, 10, 14);

  // Crossing the finish does not stop the runner, so this waits for a second end, which comes from
  // the wall.
  scene.RunUntil([&] { return scene.ends.size() > 1; });

  ASSERT_GE(scene.ends.size(), 2u);
  EXPECT_EQ(scene.ends.front(), GameEndType::Finish);
  // Several bricks may report in the same frame, so the number is left open; whatever follows the
  // finish has to be a win.
  EXPECT_EQ(Ends(scene.ends.begin() + 1, scene.ends.end()),
            Ends(scene.ends.size() - 1, GameEndType::GameWin));
  EXPECT_FALSE(scene.gameOver->isPlaying());
  EXPECT_FALSE(scene.knife().IsAnim());
  scene.player().RotateKnife();
  EXPECT_TRUE(scene.knife().IsAnim()) << "a win is not a loss: the knife may spin again";
}

TEST(PlayerContactTest, EveryFinishContactReportsAndARingRestartsTheTargetsSwing) {
  RunnerScene scene({.finish = LevelFixture::FinishKind::Target});
  auto& target = *dynamic_cast<TargetFinish*>(scene.level().prefabs().finishesPrefabsList.front());
  engine::GameObject& copy = scene.scene().Instantiate(target.gameObject(), nullptr);
  auto& finish = *copy.GetComponent<TargetFinish>();
  // Until its swing starts, the target holds at the start of its path, on the right.
  finish.Init({0, 0, 0});
  // The runner is moved to the right, where the target waits at the start of its path.
  scene.mover().SetMovePosX(1.5f);
  // A length of zero shows that the swing has not begun, so the 3 checked at the end must come
  // from the contact.
  ASSERT_EQ(finish._moveAnim->journeyLength, 0.0f);

  scene.RunUntil([&] { return !scene.ends.empty(); });

  // One end for each ring and one more contact besides. RunUntil stops after the first frame with
  // an end, so all of them arrive within that frame.
  EXPECT_EQ(scene.ends, Ends(1 + LevelFixture::kRingCount, GameEndType::Finish));
  EXPECT_FLOAT_EQ(finish._moveAnim->journeyLength, 3.0f);
}

// --- The boss ----------------------------------------------------------------------------------

TEST(PlayerBossTest, TheBossStopsTheRunAtOnceAndEndsFireMode) {
  RunnerScene scene;
  Boss& boss = scene.level().PlaceBoss();
  boss.transform().SetPosition({0, 0, 0});
  scene.combo().SetFinishFire();
  // Makes sure fire mode really was on, since a speed of 4 after the contact would otherwise prove
  // nothing.
  ASSERT_EQ(scene.mover().MoveSpeed(), 8.0f);

  // The stop reason is the signal here, because a boss contact adds nothing to ends.
  scene.RunUntil([&] { return scene.mover().StopMoveType() == StopMoveType::GameEnd; });
  const float stopped = scene.z();
  scene.Frames(5);

  // The z noted at the stop must still hold five frames later, so the runner does not drift on.
  EXPECT_EQ(scene.z(), stopped);
  EXPECT_EQ(scene.mover().MoveSpeed(), 4.0f);
  EXPECT_FALSE(scene.fire->gameObject().activeSelf());
  EXPECT_TRUE(scene.MusicStopped());
  EXPECT_TRUE(scene.hit->isPlaying());
  EXPECT_EQ(scene.Plays("wallHit"), 1);
  EXPECT_EQ(scene.HeavyImpacts(), 1);
  EXPECT_EQ(LevelFixture::BodyColor(boss), (engine::Color{0.5f, 0.5f, 0.5f, 1})) << "the boss died";
  EXPECT_TRUE(scene.ends.empty()) << "the boss ends the level without the game manager";

  // The fade-out runs on physics ticks, which the slow motion stretches.
  scene.RunFor(2);
  EXPECT_FALSE(scene.combo().gameObject().activeSelf()) << "the meter has faded out";
}

// The finale waits in real time: 0.2 s, then 1.8 s at a tenth of the speed, then 1 s more
// before the win screen.
TEST(PlayerBossTest, TheFinaleSlowsTimeForItsRealSecondsThenShowsTheWinScreen) {
  RunnerScene scene;
  // Stored before the finale so that the level number can be followed into the analytics call and
  // the win screen.
  scene.store().SetInt(PrefsKeys::LEVEL, 4);
  Boss& boss = scene.level().PlaceBoss();
  boss.transform().SetPosition({0, 0, 0});
  scene.RunUntil([&] { return scene.mover().StopMoveType() == StopMoveType::GameEnd; });
  // Taken in real seconds, since the slow motion changes how fast game time runs.
  const double contact = scene.time().realSeconds();
  // Runs only the rest of the way to a moment counted from the contact, so rounding to whole
  // frames does not add up over the steps.
  const auto runTo = [&](double seconds) { scene.RunFor(contact + seconds - scene.time().realSeconds()); };
  ASSERT_EQ(scene.time().timeScale(), 1.0f);

  // Each change is checked 0.02 seconds before and after it is due: 0.18 and 0.22 lie around the
  // 0.2 second wait.
  runTo(0.18);
  EXPECT_EQ(scene.time().timeScale(), 1.0f);
  runTo(0.22);
  EXPECT_EQ(scene.time().timeScale(), 0.1f);
  const double slowStart = scene.time().gameSeconds();

  runTo(1.98);
  EXPECT_EQ(scene.time().timeScale(), 0.1f);
  // From 0.22 to 1.98 are 1.76 real seconds, which at a tenth of the speed make 0.176 game
  // seconds.
  EXPECT_NEAR(scene.time().gameSeconds() - slowStart, 0.176, 0.01);
  EXPECT_FALSE(boss._confettiesList.front()->isPlaying());
  EXPECT_EQ(scene.Plays("applause"), 0);
  // The slow part ends at 0.2 + 1.8 = 2 seconds; normal speed, confetti and applause have to
  // arrive together.
  runTo(2.02);
  EXPECT_EQ(scene.time().timeScale(), 1.0f);
  EXPECT_TRUE(boss._confettiesList.front()->isPlaying());
  EXPECT_EQ(scene.Plays("applause"), 1);

  runTo(2.98);
  EXPECT_FALSE(scene.winScreen().gameObject().activeSelf());
  // Nothing is reported before the win screen appears, so the completed level goes out along with
  // it.
  EXPECT_TRUE(scene.analytics.calls().empty());
  runTo(3.02);
  EXPECT_TRUE(scene.winScreen().gameObject().activeSelf());
  const engine::AnalyticsCall complete =
      engine::AnalyticsProgression{engine::ProgressionStatus::Complete, "Level_4", 0};
  EXPECT_EQ(scene.analytics.calls(), std::vector<engine::AnalyticsCall>{complete});
  // The play screen is given some frames to go away after the win screen has come up.
  scene.Frames(25);
  EXPECT_FALSE(scene.playScreen().gameObject().activeSelf());
  // The report names level 4 while the label reads one higher, so the two must not be made to
  // match.
  EXPECT_EQ(scene.winScreen().levelText->text(), "LEVEL 5");
  EXPECT_TRUE(scene.ends.empty());
}

}  // namespace
}  // namespace game
