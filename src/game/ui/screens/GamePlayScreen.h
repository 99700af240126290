#pragma once

#include "engine/core/Component.h"
#include "game/ui/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The screen over the run: the level number and a restart that plays the level again from its
// intro, changing nothing saved.
class GamePlayScreen : public engine::Behaviour<GamePlayScreen, UIScreen> {
 public:
  engine::Text* levelText = nullptr;
  engine::Button* restartButton = nullptr;

 private:
  void Start() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game
