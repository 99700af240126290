#include "game/ui/screens/GameWinScreen.h"

#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/ScreensManager.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/MainMenuScreen.h"

namespace game {

void GameWinScreen::Start() {
  nextLevelButton->onClick.AddListener([this] { NextLevel(); });
}

void GameWinScreen::OnEnable() { levelText->SetText(LevelTitle(services().store())); }

// The fades started here never finish: the scene is replaced at the end of this frame.
// The last level of the 32-bit range is played again rather than wrapping to a negative one.
void GameWinScreen::NextLevel() {
  engine::SettingsStore& store = services().store();
  store.SetInt(PrefsKeys::LEVEL,
               engine::Mathf::ClampToInt32(std::int64_t{store.GetInt(PrefsKeys::LEVEL)} + 1));
  Global::screensManager->mainMenuScreen->Show(true, {});
  Global::screensManager->gameWinScreen->Hide(true, {});
  scene().LoadScene(scene().buildIndex());
}

}  // namespace game
