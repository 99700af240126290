#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/cameras/CameraTarget.h"
#include "game/ui/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Boss;
class MainCamera;
class Player;

// The level intro: the camera looks at the boss at the end of the road until the start button
// plays a short boss scene, then travels back to the runner and hands over to the main menu.
// Its fader keeps it on when hidden, since its own routine outlives its fade-out.
class AwakeBossScreen : public engine::Behaviour<AwakeBossScreen, UIScreen> {
 public:
  engine::Ref<engine::Text> levelText{this};
  engine::Ref<engine::Button> startButton{this};
  engine::Ref<engine::Button> settingsButton{this};

  AwakeBossScreen();

  using UIScreen::Init;
  // Given by the game manager while the level is built, before the screen's first activation.
  void Init(MainCamera& cameraController, CameraTarget awakeTarget, Player& player, Boss* boss);
  // The boss scene after the start click, 1.1 s of game time up to StartLevel.
  engine::Routine StartLevelCoroutine();
  // The camera travel back to the runner; the main menu follows on arrival.
  void StartLevel();

 private:
  void Start() override;
  void OnEnable() override;

  void OnStartClicked();
  void OnArrivedAtRunner();

  MainCamera* _cameraController = nullptr;
  std::optional<CameraTarget> _awakeTarget;
  Player* _player = nullptr;
  Boss* _boss = nullptr;
};

}  // namespace game
