/*
 * Builds the whole level scene in small form and lets tests play through it with clicks, touches
 * and simulated time. FlowFixture owns the settings store, the journal with its three service
 * adapters and the application, and hands the application a builder that it runs on each load of
 * the scene. The builder wires the managers, camera, screens, meters, runner and game manager and
 * notes the ones tests need in FlowObjects. What the game does then comes back as journal entries,
 * stored settings and the state of those objects.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderGroup.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/HapticsPlayer.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/anim/CameraShakeAnim.h"
#include "game/anim/EpicNotificationAnim.h"
#include "game/anim/OrbitRotationAnim.h"
#include "game/anim/RotationAnim.h"
#include "game/anim/ShakeAnim.h"
#include "game/anim/ShortScaleAnim.h"
#include "game/cameras/MainCamera.h"
#include "game/finish/Finish.h"
#include "game/finish/FinishTrigger.h"
#include "game/items/Boss.h"
#include "game/items/BossTrigger.h"
#include "game/items/Ingredient.h"
#include "game/items/ItemsGenerator.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/CurveAnimManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/Global.h"
#include "game/managers/PrefabsManager.h"
#include "game/managers/ScreensManager.h"
#include "game/managers/SoundsManager.h"
#include "game/managers/VibrationsManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerMover.h"
#include "game/player/StopMoveType.h"
#include "game/player/Weapon.h"
#include "game/road/EmptyRoadElement.h"
#include "game/road/Road.h"
#include "game/road/RoadElement.h"
#include "game/ui/CanvasGroupAlphaAnim.h"
#include "game/ui/MoveController.h"
#include "game/ui/buttons/LongPressButton.h"
#include "game/ui/gameplay/Attention.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/walls/Brick.h"
#include "game/walls/BrickTrigger.h"
#include "game/walls/SimpleWall.h"
#include "support/TinyTemplates.h"

namespace testing_support {

// What the sound output, the vibration motor and the analytics client were asked to do, in one
// list, so that a test can check the order across all three. A probe, when set, is asked for a
// note on the rest of the game at every analytics event.
class Journal {
 public:
  void Add(std::string entry) { entries.push_back(std::move(entry)); }
  void Clear() { entries.clear(); }
  // The entries starting with prefix, in order.
  std::vector<std::string> With(std::string_view prefix) const {
    // Returns copies, so the result stays valid when the journal grows or is cleared.
    std::vector<std::string> found;
    for (const std::string& entry : entries) {
      if (entry.starts_with(prefix)) found.push_back(entry);
    }
    return found;
  }

  std::vector<std::string> entries;
  // Empty by default; the analytics adapter checks for that before calling it.
  std::function<std::string()> probe;
};

class JournalAudio final : public engine::AudioBackend {
 public:
  explicit JournalAudio(Journal& journal) : journal_(&journal) {}
  void Play(const engine::AudioSource& source) override {
    // Reads the clip's name, so a source needs a clip before it is played. Starting the music
    // gives "play Music music".
    journal_->Add("play " + source.gameObject().name() + " " + source.clip->name);
  }
  // Leaves out the clip: the source's name is enough to tell which sound ended.
  void Stop(const engine::AudioSource& source) override {
    journal_->Add("stop " + source.gameObject().name());
  }

 private:
  Journal* journal_;
};

class JournalHaptics final : public engine::HapticsPlayer {
 public:
  explicit JournalHaptics(Journal& journal) : journal_(&journal) {}
  void PlayPreset(engine::HapticPreset preset) override {
    // Indexed by the preset's numeric value, so the names must follow the order of the enum and
    // cover all of it.
    static constexpr const char* kNames[] = {"heavy", "soft", "success", "failure"};
    journal_->Add(std::string("haptic ") + kNames[static_cast<int>(preset)]);
  }
  // The arguments are dropped, so a test can see that a constant vibration was asked for but not
  // how strong or long it was.
  void PlayConstant(float, float, float) override { journal_->Add("haptic constant"); }

 private:
  Journal* journal_;
};

class JournalAnalytics final : public engine::AnalyticsClient {
 public:
  explicit JournalAnalytics(Journal& journal) : journal_(&journal) {}
  void Initialize() override { journal_->Add("analytics init"); }
  void ProgressionEvent(engine::ProgressionStatus status, const std::string& name,
                        std::optional<int> score) override {
    // Indexed by the status value, in the order of the enum, like the haptic names above.
    static constexpr const char* kNames[] = {"start", "complete", "fail"};
    // A missing score is written as "no-score", which keeps it apart from a real score of 0. A
    // start without a score reads "analytics start", the name, then "no-score".
    std::string entry = std::string("analytics ") + kNames[static_cast<int>(status)] + " " + name + " " +
                        (score ? std::to_string(*score) : "no-score");
    // The probe runs before the entry is added, so it sees the game at the moment of the event and
    // a journal that does not hold the event yet.
    if (journal_->probe) entry += " | " + journal_->probe();
    journal_->Add(std::move(entry));
  }
  void TrackingConsent(engine::ConsentOutcome) override { journal_->Add("analytics consent"); }

 private:
  Journal* journal_;
};

// The objects of one load of the level scene that tests reach for.
struct FlowObjects {
  // These pointers own nothing: the scene owns the objects. They are replaced on each load, so a
  // pointer a test copied out earlier must not be used after a restart or a next level.
  game::GameManager* gameManager = nullptr;
  game::ScreensManager* screens = nullptr;
  game::MainCamera* camera = nullptr;
  game::Player* player = nullptr;
  game::PlayerMover* mover = nullptr;
  game::MoveController* moveController = nullptr;
  game::Combo* combo = nullptr;
  game::TakeProgress* takeProgress = nullptr;
  game::EpicNotificationAnim* notification = nullptr;
  engine::Text* notificationText = nullptr;
  game::ItemsGenerator* generator = nullptr;
  game::Road* road = nullptr;
  engine::AudioSource* music = nullptr;
  engine::GameObject* fire = nullptr;
  std::vector<game::Weapon*> weapons;

  // The screen accessors go through the screens manager at each call, so they follow the current
  // load without fields of their own.
  game::AwakeBossScreen& intro() const { return *screens->awakeBossScreen; }
  game::MainMenuScreen& menu() const { return *screens->mainMenuScreen; }
  game::GamePlayScreen& play() const { return *screens->gamePlayScreen; }
  game::GameWinScreen& win() const { return *screens->gameWinScreen; }
  game::GameOverScreen& loss() const { return *screens->gameOverScreen; }
  game::SettingsScreen& settings() const { return *screens->settingsScreen; }
  // Searched for at each call among the generator's children. The result is dereferenced, so call
  // this only while a boss exists there.
  game::Boss& boss() const { return *generator->GetComponentInChildren<game::Boss>(); }
};

// The level scene as the game builds it, with the smallest objects the flow needs: managers,
// camera rig, the six screens with their labels and buttons, the runner with three weapons,
// the meters, and level templates without looks. The scene is loaded again by the game itself
// (restart, next level, reset), and objects() always names the current load's objects.
class FlowFixture {
 public:
  // One simulated frame in seconds. Tests advance time by this fixed step, so the results do not
  // depend on the speed of the machine.
  static constexpr double kFrame = 1.0 / 60.0;
  using Saved = std::vector<std::pair<std::string_view, int>>;
  // Runs after the game manager has been created, within the same scene build.
  using SceneExtras = std::function<void(engine::Scene&)>;

  // Saved values go into the store before the first load, so objects that read settings while the
  // scene is built already find them. MakeServices runs while application_ is being initialised,
  // after the store and the adapters it hands over have been built.
  explicit FlowFixture(const Saved& saved = {}, SceneExtras extras = {})
      : extras_(std::move(extras)), application_(MakeServices(), 7) {
    for (const auto& [key, value] : saved) store_.SetInt(key, value);
    application_.AddScene([this](engine::Scene& scene) { Build(scene); });
    application_.LoadSceneNow(0);
  }
  // Copying is ruled out because the adapters point at this object's journal_ and the scene
  // builder captures this.
  FlowFixture(const FlowFixture&) = delete;
  FlowFixture& operator=(const FlowFixture&) = delete;
  // The registry outlives the scene; leave it as the run found it.
  ~FlowFixture() {
    // The destructor's body runs before the members are destroyed, so these pointers are cleared
    // while the scene they lead to still exists, and nothing can follow them into a dead one
    // afterwards.
    game::Global::gameManager = nullptr;
    game::Global::screensManager = nullptr;
    game::Global::prefabsManager = nullptr;
    game::Global::soundsManager = nullptr;
    game::Global::vibrationsManager = nullptr;
    game::Global::curveAnimManager = nullptr;
  }

  engine::Application& application() { return application_; }
  engine::Scene& scene() { return application_.scene(); }
  engine::MemorySettingsStore& store() { return store_; }
  Journal& journal() { return journal_; }
  const FlowObjects& objects() const { return objects_; }
  // Returns -1 for a key that was never written, so a test can tell that from a stored 0.
  int Stored(std::string_view key) const { return store_.GetInt(key, -1); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) application_.Tick(kFrame);
  }
  void RunFor(double seconds) {
    // Ticks whole frames until the time is reached, so a span that is not a multiple of a frame is
    // rounded up: 0.02 s takes two frames. The small subtraction keeps rounding in the summed time
    // from costing an extra frame, so 0.1 s stays at six.
    const double end = application_.time().realSeconds() + seconds - 1e-9;
    while (application_.time().realSeconds() < end) application_.Tick(kFrame);
  }

  // A click as the event system delivers it: ignored by a switched-off or inactive button.
  static void Click(engine::Button& button) {
    // A default record is enough for a click; the button is called directly, without going through
    // a hit test on the screen.
    engine::PointerEventData data;
    button.OnPointerClick(data);
  }

  // The intro's start button up to the main menu: 1.1 s of boss scene and 3 s of camera travel.
  void PlayIntro() {
    Click(*objects_.intro().startButton);
    // The two phases add up to 4.1 s; the remaining 0.2 s leaves room for frames lost at the
    // changeovers.
    RunFor(4.3);
  }

  // A finger put down on the play area. The steering keeps the press record, as it may with the
  // event system's, so the record lives as long as the fixture.
  void Touch() {
    // Starts from a blank record, so nothing from an earlier touch or drag carries over into this
    // press.
    finger_ = {};
    finger_.pressed = true;
    objects_.moveController->OnPointerDown(finger_);
  }

  // The first touch on the play area, and the second it takes the camera to reach the start pose.
  void StartRun() {
    Touch();
    // Covers the one second of camera travel with 0.2 s to spare.
    RunFor(1.2);
  }

 private:
  // The three adapters behind these services write to the same journal, which is what gives tests
  // one order across sound, vibration and analytics.
  engine::Services MakeServices() {
    engine::Services services;
    services.SetStore(store_);
    services.SetAudio(audio_);
    services.SetHaptics(haptics_);
    services.SetAnalytics(analytics_);
    return services;
  }

  static engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, std::string name) {
    return scene.CreateObject(std::move(name), &parent.transform());
  }
  // For objects under the canvas, which are made by the engine's UI factory; Child above makes
  // plain scene objects.
  static engine::GameObject& UiChild(engine::Scene& scene, engine::GameObject& parent, std::string name) {
    return engine::CreateUIObject(scene, std::move(name), &parent.transform());
  }
  static engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, std::string name) {
    return UiChild(scene, parent, std::move(name)).AddComponent<engine::Text>();
  }
  static engine::Button& ButtonIn(engine::Scene& scene, engine::GameObject& parent, std::string name) {
    return UiChild(scene, parent, std::move(name)).AddComponent<engine::Button>();
  }
  static std::shared_ptr<engine::Material> MakeMaterial(std::string name) {
    return std::make_shared<engine::Material>(engine::Color::white(), std::move(name));
  }

  // Runs on every load, the first one and those the game starts itself. The order matters: the
  // game manager is wired from objects_, so the camera, meters, runner, generator and road must be
  // in there before BuildGameManager. The canvas needs its Canvas component before BuildScreens
  // looks it up.
  void Build(engine::Scene& scene) {
    // Drops the previous load's pointers first, so a part that is not rebuilt shows up as null and
    // not as a stale address. The struct is refilled in place, so a reference from objects() stays
    // valid across loads.
    objects_ = {};
    BuildManagers(scene);
    BuildCamera(scene);
    engine::GameObject& canvas = engine::CreateUIObject(scene, "Canvas");
    canvas.AddComponent<engine::Canvas>();
    BuildScreens(scene, canvas);
    BuildMeters(scene, canvas);
    BuildPlayer(scene);
    objects_.generator = &scene.CreateObject("Generator").AddComponent<game::ItemsGenerator>();
    objects_.road = &scene.CreateObject("Road").AddComponent<game::Road>();
    BuildGameManager(scene);
    // Runs last, so a test's additions can find the finished scene. They are added again on each
    // reload.
    if (extras_) extras_(scene);
  }

  void BuildManagers(engine::Scene& scene) {
    engine::GameObject& managers = scene.CreateObject("Managers");
    auto& curves = managers.AddComponent<game::CurveAnimManager>();
    // Both curves are the same straight line from 0 to 1, so a motion is halfway along at half its
    // time and tests can work out positions by hand.
    curves.curveSlowStartAndEnd = engine::AnimationCurve::Linear(0, 0, 1, 1);
    curves.curveSlowStart = engine::AnimationCurve::Linear(0, 0, 1, 1);
    BuildSounds(scene, managers);
    managers.AddComponent<game::VibrationsManager>();
    managers.AddComponent<game::AnalyticsManager>();
    BuildPrefabs(scene, managers.AddComponent<game::PrefabsManager>());
  }

  // Every sound on its own source, named after the sound, so the journal tells them apart.
  void BuildSounds(engine::Scene& scene, engine::GameObject& managers) {
    // The four sources are wired with the clips this flow needs. A flow that starts to play
    // another sound needs its clip set here as well, because the journal reads the clip's name.
    auto& sounds = managers.AddComponent<game::SoundsManager>();
    const auto source = [&](const char* name, const engine::AudioClip* clip) {
      auto& added = Child(scene, managers, name).AddComponent<engine::AudioSource>();
      added.clip = clip;
      return &added;
    };
    // Starts without a clip, since the manager puts one on this source for each sound it plays
    // there. The music and the hit keep the clip they are given here.
    sounds.soundsAudioSource = source("Sounds", nullptr);
    sounds.bgMusicAudioSource = source("Music", &clips_[0]);
    sounds.bgMusicAudioSource->loop = true;
    sounds.buttonClickAudioSource = source("Click", nullptr);
    sounds.hitAudioSource = source("Hit", &clips_[1]);
    sounds.wallGameOverSound = &clips_[2];
    sounds.wallHitSound = &clips_[3];
    sounds.bossHitSound = &clips_[4];
    sounds.gameStartSound = &clips_[5];
    sounds.epicNotificationSound = &clips_[6];
    sounds.applauseSound = &clips_[7];
    // Exposed so that a test can ask whether the music is playing, besides reading the journal.
    objects_.music = sounds.bgMusicAudioSource;
  }

  void BuildCamera(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<game::OrbitRotationAnim>();
    camera.AddComponent<game::CameraShakeAnim>();
    // This is the game's camera component and not the engine's Camera, which sits on the same
    // object.
    objects_.camera = &camera.AddComponent<game::MainCamera>();
  }

  template <class T>
  static T& Screen(engine::Scene& scene, engine::GameObject& canvas, std::string name) {
    // Returns the new component, so the caller can go on to fill in its labels and buttons.
    return UiChild(scene, canvas, std::move(name)).AddComponent<T>();
  }

  // Builds each screen under the canvas, fills in its widgets and then registers it with the
  // manager. Tests reach the screens through that manager. Widget names such as "Level" and
  // "Settings" repeat, which works because code here refers to them by pointer and not by name.
  void BuildScreens(engine::Scene& scene, engine::GameObject& canvas) {
    auto& screens = scene.CreateObject("ScreensManager").AddComponent<game::ScreensManager>();
    screens.canvas = canvas.GetComponent<engine::Canvas>();

    auto& intro = Screen<game::AwakeBossScreen>(scene, canvas, "AwakeBoss");
    intro.levelText = &Label(scene, intro.gameObject(), "Level");
    intro.startButton = &ButtonIn(scene, intro.gameObject(), "Start");
    intro.settingsButton = &ButtonIn(scene, intro.gameObject(), "Settings");
    screens.awakeBossScreen = &intro;

    auto& menu = Screen<game::MainMenuScreen>(scene, canvas, "MainMenu");
    menu.settingsButton = &ButtonIn(scene, menu.gameObject(), "Settings");
    menu.levelText = &Label(scene, menu.gameObject(), "Level");
    screens.mainMenuScreen = &menu;

    auto& play = Screen<game::GamePlayScreen>(scene, canvas, "GamePlay");
    play.levelText = &Label(scene, play.gameObject(), "Level");
    play.restartButton = &ButtonIn(scene, play.gameObject(), "Restart");
    screens.gamePlayScreen = &play;

    auto& win = Screen<game::GameWinScreen>(scene, canvas, "GameWin");
    win.levelText = &Label(scene, win.gameObject(), "Level");
    win.nextLevelButton = &ButtonIn(scene, win.gameObject(), "NextLevel");
    screens.gameWinScreen = &win;

    auto& loss = Screen<game::GameOverScreen>(scene, canvas, "GameOver");
    loss.levelText = &Label(scene, loss.gameObject(), "Level");
    loss.restartButton = &ButtonIn(scene, loss.gameObject(), "Restart");
    screens.gameOverScreen = &loss;

    screens.settingsScreen = &BuildSettings(scene, canvas);
    objects_.screens = &screens;
  }

  static game::SettingsScreen& BuildSettings(engine::Scene& scene, engine::GameObject& canvas) {
    auto& settings = Screen<game::SettingsScreen>(scene, canvas, "Settings");
    engine::GameObject& object = settings.gameObject();
    settings.musicButton = &ButtonIn(scene, object, "Music");
    // The labels of the settings buttons are children of their buttons, so they are shown, hidden
    // and moved together with them.
    settings.musicButtonText = &Label(scene, settings.musicButton->gameObject(), "Label");
    settings.soundsButton = &ButtonIn(scene, object, "Sounds");
    settings.soundsButtonText = &Label(scene, settings.soundsButton->gameObject(), "Label");
    settings.vibrationsButton = &ButtonIn(scene, object, "Vibrations");
    settings.vibrationsButtonText = &Label(scene, settings.vibrationsButton->gameObject(), "Label");
    settings.resetProgressButton = &ButtonIn(scene, object, "Reset");
    // The reset button carries a long-press component beside the ordinary Button, and
    // settings.resetProgressButton refers to the latter.
    settings.resetProgressButton->gameObject().AddComponent<game::LongPressButton>();
    settings.resetProgressButtonText = &Label(scene, settings.resetProgressButton->gameObject(), "Label");
    // The one label given a text while the scene is built; the other labels get theirs from the
    // game's own code, if at all.
    settings.resetProgressButtonText->SetText("Reset Progress");
    settings.closeButton = &ButtonIn(scene, object, "Close");
    return settings;
  }

  // Builds the combo meter, the take progress bar, the epic notification and the steering area,
  // each with the animation components it is wired to.
  void BuildMeters(engine::Scene& scene, engine::GameObject& canvas) {
    engine::GameObject& comboObject = UiChild(scene, canvas, "Combo");
    comboObject.AddComponent<game::ShortScaleAnim>();
    auto& combo = comboObject.AddComponent<game::Combo>();
    engine::GameObject& attention = UiChild(scene, comboObject, "Attention");
    attention.AddComponent<game::ShakeAnim>();
    // The warning has an object of its own below the combo, so its shake does not share a
    // transform with the meter's scale animation.
    combo._attention = &attention.AddComponent<game::Attention>();
    combo._titleText = &Label(scene, comboObject, "Title");
    combo._valueText = &Label(scene, comboObject, "Value");
    combo._moneyText = &Label(scene, comboObject, "Money");
    combo._progressFill = &UiChild(scene, comboObject, "Fill").AddComponent<engine::Image>();
    objects_.combo = &combo;

    engine::GameObject& barObject = UiChild(scene, canvas, "TakeProgress");
    auto& bar = barObject.AddComponent<game::TakeProgress>();
    bar._currentImage = &UiChild(scene, barObject, "Current").AddComponent<engine::Image>();
    bar._nextImage = &UiChild(scene, barObject, "Next").AddComponent<engine::Image>();
    bar._progressImage = &UiChild(scene, barObject, "Fill").AddComponent<engine::Image>();
    engine::Text& percent = Label(scene, barObject, "Percent");
    bar._percentText = &percent;
    // The pulse sits on the percent text's own object, so it scales the number and not the whole
    // bar.
    bar._progressTextShortScaleAnim = &percent.gameObject().AddComponent<game::ShortScaleAnim>();
    objects_.takeProgress = &bar;

    engine::GameObject& banner = UiChild(scene, canvas, "EpicNotification");
    // The text, the fade and the notification animation share one object; tests read the wording
    // through notificationText.
    objects_.notificationText = &banner.AddComponent<engine::Text>();
    banner.AddComponent<game::CanvasGroupAlphaAnim>();
    objects_.notification = &banner.AddComponent<game::EpicNotificationAnim>();

    // Receives the presses that Touch sends, in place of a real event system.
    objects_.moveController = &UiChild(scene, canvas, "PlayArea").AddComponent<game::MoveController>();
  }

  // Builds the runner with its mover, three particle systems and three weapons, and notes the
  // parts that tests look at.
  void BuildPlayer(engine::Scene& scene) {
    engine::GameObject& runner = scene.CreateObject("Player");
    objects_.mover = &runner.AddComponent<game::PlayerMover>();
    // Left open by the scene: holding the runner for the intro is the game manager's part.
    objects_.mover->SetStopMoveType(game::StopMoveType::FingerUp);
    auto& player = runner.AddComponent<game::Player>();
    player._rotationAnim = &Child(scene, runner, "Knife").AddComponent<game::RotationAnim>();
    const auto particles = [&](const char* name) {
      auto& system = Child(scene, runner, name).AddComponent<engine::ParticleSystem>();
      // Keeps the particles off at load, so a system found playing in a test was started by the
      // game.
      system.playOnAwake = false;
      return &system;
    };
    player._fireParticelSystem = particles("Fire");
    player._gameOverParticelSystem = particles("GameOver");
    player._hitParticelSystem = particles("Hit");
    for (const char* name : {"Knife", "Axe", "Saw"}) {
      // The object is called "Weapon Knife" while _name is "Knife"; the prefix keeps it apart from
      // the spinning "Knife" child above. The list keeps the order of the loop.
      auto& weapon = Child(scene, runner, std::string("Weapon ") + name).AddComponent<game::Weapon>();
      weapon._name = name;
      player._weaponsList.push_back(&weapon);
    }
    objects_.player = &player;
    // Stored as the game object and not the particle system, so a test can look at whether it is
    // active.
    objects_.fire = &player._fireParticelSystem->gameObject();
    // A copy of the list of pointers: the weapons are the player's own, but a later change to the
    // player's list would not show here.
    objects_.weapons = player._weaponsList;
  }

  void BuildGameManager(engine::Scene& scene) {
    // The references are set after AddComponent returns, so the manager cannot use them while it
    // is being created.
    auto& manager = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    manager._cameraController = objects_.camera;
    manager._player = objects_.player;
    manager._moveController = objects_.moveController;
    manager._itemsGenerator = objects_.generator;
    manager._road = objects_.road;
    manager._combo = objects_.combo;
    manager._takeProgress = objects_.takeProgress;
    manager._epicNotificationAnim = objects_.notification;
    objects_.gameManager = &manager;
  }

  // The level's templates, as small as the generator and the road accept them.
  void BuildPrefabs(engine::Scene& scene, game::PrefabsManager& prefabs) {
    prefabs.itemsPrefabsList.push_back(&tiny::IngredientTemplate(scene, 15));
    engine::GameObject& wall = scene.CreateTemplate("Wall");
    // A wall template is no more than a collider group and the wall component; bricks come from
    // the separate brick template.
    wall.AddComponent<engine::ColliderGroup>();
    prefabs.wallsPrefabsList.push_back(&wall.AddComponent<game::SimpleWall>());
    prefabs.bricksPrefabsList.push_back(&tiny::BrickTemplate(scene, "Brick"));
    // One material per wall type leaves no choice to the game, and the names "simple" and "score"
    // tell the two types apart.
    prefabs.simpleWallBricksMaterialsList = {MakeMaterial("simple")};
    prefabs.finishScoreWallBricksMaterialsList = {MakeMaterial("score")};
    prefabs.finishesPrefabsList.push_back(&tiny::FinishTemplate(scene));
    prefabs.bossesPrefabsList.push_back(&tiny::BossTemplate(scene));
    // Two road templates of different classes, so both kinds of element are there for the road to
    // use.
    prefabs.roadElementsPrefabsList = {
        &scene.CreateTemplate("Road A").AddComponent<game::RoadElement>(),
        &scene.CreateTemplate("Road B").AddComponent<game::EmptyRoadElement>()};
  }

  // Declared before application_, so it is ready before the constructor's first load calls it
  // through Build.
  SceneExtras extras_;
  // BuildSounds refers to these by index, so a new clip belongs at the end. They live in the
  // fixture and not in the scene, so their addresses survive reloads.
  engine::AudioClip clips_[8]{{"music", 1},   {"hit", 0.1f},    {"wallGameOver", 1}, {"wallHit", 1},
                              {"bossHit", 1}, {"gameStart", 1}, {"epic", 1},         {"applause", 1}};
  // Must come before the three adapters, which take its address when they are built and write to
  // it until they are destroyed.
  Journal journal_;
  JournalAudio audio_{journal_};
  JournalHaptics haptics_{journal_};
  JournalAnalytics analytics_{journal_};
  engine::MemorySettingsStore store_;
  FlowObjects objects_;
  // A member and not a local of Touch, because the steering may still look at the record after the
  // press has been delivered.
  engine::PointerEventData finger_;
  // Declared last, so it is built after everything its services and scene builder refer to, and
  // destroyed before them. The scene is thus taken down while the store, the journal and the clips
  // still exist.
  engine::Application application_;
};

}  // namespace testing_support
