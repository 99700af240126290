#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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
  engine::Ref<engine::Text> levelText{this};
  engine::Ref<engine::Button> restartButton{this};

 private:
  void Start() override;
  void OnEnable() override;
};

}  // namespace game
