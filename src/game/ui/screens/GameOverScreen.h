#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Shown when a run ends against a wall; its button plays the same level again.
class GameOverScreen : public engine::Behaviour<GameOverScreen, UIScreen> {
 public:
  engine::Ref<engine::Text> levelText{this};
  engine::Ref<engine::Button> restartButton{this};

 private:
  void Start() override;
  void OnEnable() override;

  void Restart();
};

}  // namespace game
