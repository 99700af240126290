#pragma once

#include "engine/core/Component.h"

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
  MainMenuScreen* mainMenuScreen = nullptr;
  GamePlayScreen* gamePlayScreen = nullptr;
  GameWinScreen* gameWinScreen = nullptr;
  GameOverScreen* gameOverScreen = nullptr;
  AwakeBossScreen* awakeBossScreen = nullptr;
  SettingsScreen* settingsScreen = nullptr;
  engine::Canvas* canvas = nullptr;
  // The canvas size in canvas units; the steering divides finger travel by the width.
  float canvasSizeX = 0;
  float canvasSizeY = 0;

  void CanvasSize();
  // Puts the screens into their start state: a level always opens on the boss intro.
  void Init();

 private:
  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game
