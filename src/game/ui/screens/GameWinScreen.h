#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Shown when a level is won, at the score wall or at the boss; its button saves the next level
// and loads the level scene again.
class GameWinScreen : public engine::Behaviour<GameWinScreen, UIScreen> {
 public:
  engine::Ref<engine::Text> levelText{this};
  engine::Ref<engine::Button> nextLevelButton{this};

 private:
  void Start() override;
  void OnEnable() override;

  void NextLevel();
};

}  // namespace game
