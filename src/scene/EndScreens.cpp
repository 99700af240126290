/*
 * Answers whether an end screen can be seen, from the screens manager's current state; nothing is
 * cached between calls.
 */
#include "scene/EndScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GameWinScreen.h"

namespace scene {
namespace {

// An active screen at zero alpha does not count, so a fade-in counts from its first visible step.
// A null screen gives false.
bool Showing(const game::UIScreen* screen) {
  return screen && screen->gameObject().activeInHierarchy() &&
         engine::CanvasGroup::AlphaAt(screen->gameObject()) > 0;
}

}  // namespace

bool WinScreenShowing() {
  const game::ScreensManager* screens = game::Global::screensManager;
  return screens && Showing(screens->gameWinScreen);
}

bool LossScreenShowing() {
  const game::ScreensManager* screens = game::Global::screensManager;
  return screens && Showing(screens->gameOverScreen);
}

}  // namespace scene
