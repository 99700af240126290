/*
 * Writes the level title on each activation and wires the restart button in Start to load the
 * current scene again by its build index.
 */
#include "game/ui/screens/GamePlayScreen.h"

#include "engine/core/CloneMap.h"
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

void GamePlayScreen::OnCloned(const engine::CloneMap& map) {
  // Points the copied references at the clone's own text and button.
  levelText = map.Map(levelText);
  restartButton = map.Map(restartButton);
}

}  // namespace game
