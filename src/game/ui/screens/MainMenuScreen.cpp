/*
 * Reads the saved level afresh on every enable, so the title follows a level saved since the last
 * showing.
 */
#include "game/ui/screens/MainMenuScreen.h"

#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/SettingsScreen.h"

namespace game {

void MainMenuScreen::Start() {
  // The menu is not hidden here, so settings open over it.
  settingsButton->onClick.AddListener([] { Global::screensManager->settingsScreen->Show(true, {}); });
}

void MainMenuScreen::OnEnable() { levelText->SetText(LevelTitle(services().store())); }

}  // namespace game
