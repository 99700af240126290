#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace game {

class AwakeBossScreen;
class GameOverScreen;
class GamePlayScreen;
class GameWinScreen;
class MainMenuScreen;
class SettingsScreen;

// Holds the screens of a level and the UI canvas they sit on; every switch between screens
// goes through their Show and Hide.
class ScreensManager : public engine::Behaviour<ScreensManager> {
 public:
  engine::Ref<MainMenuScreen> mainMenuScreen{this};
  engine::Ref<GamePlayScreen> gamePlayScreen{this};
  engine::Ref<GameWinScreen> gameWinScreen{this};
  engine::Ref<GameOverScreen> gameOverScreen{this};
  engine::Ref<AwakeBossScreen> awakeBossScreen{this};
  engine::Ref<SettingsScreen> settingsScreen{this};
  engine::Ref<engine::Canvas> canvas{this};
  // The canvas size in canvas units; the steering divides finger travel by the width.
  float canvasSizeX = 0;
  float canvasSizeY = 0;

  void CanvasSize();
  // Puts the screens into their start state: a level always opens on the boss intro.
  void Init();

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace game
