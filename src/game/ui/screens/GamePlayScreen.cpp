/*
 * Writes the level title whenever the screen is enabled, and a click on restart loads the current
 * scene again by its build index.
 */
#include "game/ui/screens/GamePlayScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/LevelTitle.h"

namespace game {

void GamePlayScreen::Start() {
  restartButton->onClick.AddListener([this] { scene().LoadScene(scene().buildIndex()); });
}

void GamePlayScreen::OnEnable() { levelText->SetText(LevelTitle(services().store())); }

}  // namespace game
