#include "game/ui/screens/GameOverScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/MainMenuScreen.h"

namespace game {

void GameOverScreen::Start() {
  restartButton->onClick.AddListener([this] { Restart(); });
}

void GameOverScreen::OnEnable() { levelText->SetText(LevelTitle(services().store())); }

// The fades started here never finish: the scene is replaced at the end of this frame.
void GameOverScreen::Restart() {
  Global::screensManager->mainMenuScreen->Show(true, {});
  Global::screensManager->gameOverScreen->Hide(true, {});
  scene().LoadScene(scene().buildIndex());
}

}  // namespace game
