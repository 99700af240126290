#pragma once

#include "engine/core/Component.h"
#include "game/ui/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Shown when a run ends against a wall; its button plays the same level again.
class GameOverScreen : public engine::Behaviour<GameOverScreen, UIScreen> {
 public:
  engine::Text* levelText = nullptr;
  engine::Button* restartButton = nullptr;

 private:
  void Start() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void Restart();
};

}  // namespace game
