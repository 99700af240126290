#include "scene/ui/LevelUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQueries.h"
#include "game/managers/ScreensManager.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/UiKit.h"

namespace scene {
namespace {

// World units per canvas unit, as on the camera-facing canvas the game was designed with. The
// layout ignores it; what moves a UI element in world units, as the warning marker's shake does,
// then moves it by a visible amount.
constexpr float kCanvasWorldScale = 0.01f;

engine::GameObject& BuildCanvas(engine::Scene& scene) {
  engine::GameObject& object = AddCanvas(scene, "Canvas", 0);
  object.transform().SetLocalScale(engine::Vector3::one() * kCanvasWorldScale);
  return object;
}

}  // namespace

LevelUi BuildLevelUi(engine::Scene& scene, const engine::Transform& runner) {
  engine::EventSystem::Of(scene);
  engine::GameObject& canvas = BuildCanvas(scene);
  auto& screens = canvas.AddComponent<game::ScreensManager>();
  screens.canvas = canvas.GetComponent<engine::Canvas>();

  // First under the canvas, so every screen is drawn and touched over it.
  game::MoveController& playArea = BuildPlayArea(scene, canvas);
  screens.awakeBossScreen = &BuildIntroScreen(scene, canvas);
  screens.mainMenuScreen = &BuildMainMenuScreen(scene, canvas);
  const PlayScreenParts play = BuildPlayScreen(scene, canvas, runner);
  screens.gamePlayScreen = &play.screen;
  screens.gameWinScreen = &BuildWinScreen(scene, canvas, play);
  screens.gameOverScreen = &BuildLossScreen(scene, canvas);
  screens.settingsScreen = &BuildSettingsScreen(scene, canvas);
  return {screens, playArea, play.combo, play.takeProgress, BuildWeaponBanner(scene)};
}

}  // namespace scene
