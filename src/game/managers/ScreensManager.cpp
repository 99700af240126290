/*
 * Publishes the scene's screens through the Global slot, sets which of them are up when a level
 * opens, and measures the canvas. Awake has to run before Init, which finds the screens through
 * that slot; the canvas fields stay 0 until CanvasSize runs.
 */
#include "game/managers/ScreensManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/managers/Global.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/SettingsScreen.h"

namespace game {

void ScreensManager::Awake() { Global::screensManager = this; }

void ScreensManager::Start() { CanvasSize(); }

void ScreensManager::CanvasSize() {
  // Copies the size once: a later canvas resize leaves both fields unchanged until this is called
  // again.
  const engine::Rect size = canvas->GetComponent<engine::RectTransform>()->rect();
  canvasSizeX = size.width;
  canvasSizeY = size.height;
}

// Works on the registered manager, the one the game manager reaches at its creation.
void ScreensManager::Init() {
  const ScreensManager& screens = *Global::screensManager;
  screens.awakeBossScreen->Show(false, {});
  screens.mainMenuScreen->Hide(false, {});
  screens.gamePlayScreen->Hide(false, {});
  screens.gameWinScreen->Hide(false, {});
  screens.gameOverScreen->Hide(false, {});
  screens.settingsScreen->Hide(false, {});
}

}  // namespace game
