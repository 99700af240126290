/*
 * Assembles the level scene in code: it creates objects, adds components and gives them pointers
 * to the others they work with. BuildLevelScene runs the builders in an order set by what each one
 * needs, as earlier results feed later steps. The grounds laid under the road pass from the
 * sceneries to the boss arena, the runner's transform goes to the UI, and the game manager
 * receives its parts at the end.
 */
#include "scene/LevelScene.h"

#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/anim/EpicNotificationAnim.h"
#include "game/cameras/MainCamera.h"
#include "game/items/ItemsGenerator.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/CurveAnimManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/MusicsManager.h"
#include "game/managers/PrefabsManager.h"
#include "game/managers/SimpleScreenshoter.h"
#include "game/managers/SoundsManager.h"
#include "game/managers/VibrationsManager.h"
#include "game/player/Player.h"
#include "game/road/EnvironmentController.h"
#include "game/road/Road.h"
#include "game/ui/MoveController.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "scene/BossArena.h"
#include "scene/CameraRig.h"
#include "scene/EndFraming.h"
#include "scene/LevelTemplates.h"
#include "scene/MeadowCover.h"
#include "scene/PlayerRig.h"
#include "scene/RoadColliders.h"
#include "scene/SoundBank.h"
#include "scene/looks/BackdropLook.h"
#include "scene/looks/EnvironmentLooks.h"
#include "scene/looks/RoadLooks.h"
#include "scene/ui/LevelUi.h"

namespace scene {
namespace {

using engine::GameObject;
using engine::Scene;
using Sound = SoundBank::Sound;

// Puts the source on a child object of its own, so one parent can carry several sources, each with
// its own name and pointer.
engine::AudioSource& AddSource(Scene& scene, GameObject& parent, const char* name) {
  return scene.CreateObject(name, &parent.transform()).AddComponent<engine::AudioSource>();
}

void BuildSoundsManager(Scene& scene, GameObject& managers) {
  const SoundBank& bank = SoundBank::Of(scene);
  auto& sounds = managers.AddComponent<game::SoundsManager>();
  sounds.soundsAudioSource = &AddSource(scene, managers, "sounds");
  sounds.bgMusicAudioSource = &AddSource(scene, managers, "fire music");
  // Only the music and hit sources get a clip here; the sounds below are handed to the manager as
  // clips. All of them point into the scene's bank, so they must not outlive it.
  sounds.bgMusicAudioSource->clip = &bank.Get(Sound::FireMusic);
  sounds.bgMusicAudioSource->loop = true;
  sounds.buttonClickAudioSource = &AddSource(scene, managers, "button click");
  sounds.hitAudioSource = &AddSource(scene, managers, "slice hit");
  sounds.hitAudioSource->clip = &bank.Get(Sound::Hit);
  sounds.wallGameOverSound = &bank.Get(Sound::WallGameOver);
  sounds.wallHitSound = &bank.Get(Sound::WallHit);
  sounds.progressSound = &bank.Get(Sound::Progress);
  sounds.epicNotificationSound = &bank.Get(Sound::EpicNotification);
  sounds.bossHitSound = &bank.Get(Sound::BossHit);
  sounds.gameStartSound = &bank.Get(Sound::GameStart);
  sounds.applauseSound = &bank.Get(Sound::Applause);
  sounds.rightBallSound = &bank.Get(Sound::RightBall);
  sounds.fallRightBallSound = &bank.Get(Sound::FallRightBall);
  sounds.buttonClickSound = &bank.Get(Sound::ButtonClick);
  sounds.coinSound = &bank.Get(Sound::Coin);
  sounds.buySound = &bank.Get(Sound::Buy);
  sounds.bucketDoneSound = &bank.Get(Sound::BucketDone);
  sounds.gameWinSound = &bank.Get(Sound::GameWin);
  sounds.giftSound = &bank.Get(Sound::Gift);
  sounds.gameLostSound = &bank.Get(Sound::GameLost);
}

void BuildCurves(GameObject& managers) {
  auto& curves = managers.AddComponent<game::CurveAnimManager>();
  // Rises from 0 to 1 with no jump at either end, so a camera glide starts and lands softly.
  curves.curveSlowStartAndEnd = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The orbit's speed factor: it starts from almost still and reaches full speed in 2 s.
  curves.curveSlowStart = engine::AnimationCurve({{0, 0.02f, 0, 0}, {2, 1, 0.9f, 0}});
}

// K saves the frame on a desktop, with a shutter's click.
void BuildScreenshoter(Scene& scene, GameObject& managers) {
  auto& screenshoter = managers.AddComponent<game::SimpleScreenshoter>();
  screenshoter.audioSource = &AddSource(scene, managers, "shutter");
  screenshoter.audioSource->clip = &SoundBank::Of(scene).Get(Sound::Shutter);
}

// Fallen bricks end here, well below the road and wide enough to catch any of them.
void BuildBottomDestroyer(Scene& scene) {
  GameObject& remover = scene.CreateObject("BottomDestroyer");
  remover.SetTag("BottomDestroyer");
  remover.transform().SetPosition({0, -8, 200});
  auto& box = remover.AddComponent<engine::BoxCollider>();
  // Centred at y = -8 and 2 high, the box spans y from -9 to -7, x from -100 to 100 and z from
  // -200 to 600.
  box.SetSize({200, 2, 800});
  // As a trigger it detects what falls in without holding it up.
  box.SetIsTrigger(true);
}

// The arena gets its solid surfaces from two calls, one for the straight road stretch and one for
// the round floor. Its framing is left for BuildLevelScene to fill, since the camera and the
// runner are built later.
BossArena& BuildBossArena(Scene& scene, GameObject& track, game::ItemsGenerator& generator,
                          std::vector<GameObject*> groundUnderRoad) {
  GameObject& arena = BuildBossArenaLook(scene, track);
  AddRoadColliders(arena, {kArenaRoadFrom, kArenaRoadTo, kArenaRoadTop});
  AddArenaFloorColliders(scene, arena);
  auto& component = arena.AddComponent<BossArena>();
  component.generator = &generator;
  component.groundUnderRoad = std::move(groundUnderRoad);
  return component;
}

// Two functions loop over this list and rely on its order: the half-width at index i belongs to
// the scenery at index i of _environmentsList.
constexpr Environment kEnvironments[] = {Environment::Kitchen, Environment::Farm, Environment::Seaside};

// The meadow under a scenery's ground goes off with the scenery shown. Returns the meadow laid
// under the road.
GameObject* BuildBackdrop(Scene& scene, const game::EnvironmentController& environments) {
  std::vector<float> halfWidths;
  for (Environment environment : kEnvironments) halfWidths.push_back(GroundHalfWidth(environment));
  const BackdropLook backdrop = BuildBackdropLook(scene, scene.CreateObject("Backdrop"), halfWidths);
  for (std::size_t i = 0; i < halfWidths.size(); ++i) {
    auto& cover = environments._environmentsList[i]->AddComponent<MeadowCover>();
    for (const MeadowRing& ring : backdrop.rings) {
      // A ring is covered when it lies wholly within the scenery's ground. With half-widths of 20,
      // 30 and 40, say, the scenery of 30 covers the rings of 20 and 30 and leaves that of 40
      // showing. The ring widths are copies of these same floats, so the equal case matches
      // exactly.
      if (ring.halfWidth <= halfWidths[i]) cover.covered.push_back(ring.ring);
    }
  }
  return backdrop.groundUnderRoad;
}

// The sceneries and the backdrop under them; returns every ground laid under the road.
std::vector<GameObject*> BuildEnvironments(Scene& scene) {
  GameObject& holder = scene.CreateObject("Environments");
  auto& controller = holder.AddComponent<game::EnvironmentController>();
  std::vector<GameObject*> groundUnderRoad;
  for (Environment environment : kEnvironments) {
    const SceneryLook scenery = BuildEnvironmentLook(scene, holder, environment);
    controller._environmentsList.push_back(scenery.root);
    groundUnderRoad.push_back(scenery.groundUnderRoad);
  }
  // Comes after the loop because the backdrop looks the sceneries up in the controller's list. The
  // result holds the sceneries' grounds in list order, then the meadow's.
  groundUnderRoad.push_back(BuildBackdrop(scene, controller));
  return groundUnderRoad;
}

// What the game manager is given to turn the scene into a level.
struct LevelParts {
  game::MainCamera& camera;
  game::Player& player;
  game::ItemsGenerator& generator;
  game::Road& road;
  const LevelUi& ui;
};

// Last of all: its creation step builds the level at once, so it needs every manager registered,
// the camera rig found and the screens there before it.
void BuildGameManager(Scene& scene, const LevelParts& parts) {
  // The pointers are assigned once AddComponent has returned, so code that reads them has to run
  // later than these lines.
  auto& manager = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
  manager._cameraController = &parts.camera;
  manager._player = &parts.player;
  manager._moveController = &parts.ui.playArea;
  manager._itemsGenerator = &parts.generator;
  manager._road = &parts.road;
  manager._combo = &parts.ui.combo;
  manager._takeProgress = &parts.ui.takeProgress;
  manager._epicNotificationAnim = &parts.ui.weaponBanner;
}

}  // namespace

void BuildLevelScene(Scene& scene) {
  GameObject& managers = scene.CreateObject("Managers");
  BuildSoundsManager(scene, managers);
  managers.AddComponent<game::VibrationsManager>();
  managers.AddComponent<game::MusicsManager>();
  BuildCurves(managers);
  managers.AddComponent<game::AnalyticsManager>();
  BuildScreenshoter(scene, managers);
  auto& prefabs = managers.AddComponent<game::PrefabsManager>();
  // Fills this manager's lists in place, so the manager has to exist first.
  BuildLevelTemplates(scene, prefabs);

  BuildBottomDestroyer(scene);
  std::vector<GameObject*> groundUnderRoad = BuildEnvironments(scene);
  GameObject& track = scene.CreateObject("Track");
  AddRoadColliders(BuildStartRoadLook(scene, track), {kStartRoadFrom, kStartRoadTo, 0});
  auto& road = scene.CreateObject("Road").AddComponent<game::Road>();
  auto& generator = scene.CreateObject("Generator").AddComponent<game::ItemsGenerator>();
  // The vector is moved out here and must not be read afterwards. The arena also keeps a pointer
  // to the generator, which is why that is created above.
  BossArena& arena = BuildBossArena(scene, track, generator, std::move(groundUnderRoad));

  game::MainCamera& camera = BuildCameraRig(scene);
  game::Player& player = BuildPlayerRig(scene);
  // Joins the results of three builders: it sits on the camera's object, points at the runner and
  // is handed to the arena, so it has to wait for all three.
  auto& framing = camera.gameObject().AddComponent<EndFraming>();
  framing.camera = camera.gameObject().GetComponent<engine::Camera>();
  framing.runner = &player.transform();
  arena.framing = &framing;
  const LevelUi ui = BuildLevelUi(scene, player.transform());
  // The braces fill LevelParts by position, so their order has to match its fields. The struct
  // holds only references, ui included, and serves just for this call.
  BuildGameManager(scene, {camera, player, generator, road, ui});
}

}  // namespace scene
