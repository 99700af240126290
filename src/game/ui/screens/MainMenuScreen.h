#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The menu between the intro and the run. It has no start button: the first touch on the play
// area starts the run.
class MainMenuScreen : public engine::Behaviour<MainMenuScreen, UIScreen> {
 public:
  engine::Ref<engine::Button> settingsButton{this};
  engine::Ref<engine::Text> levelText{this};

 private:
  void Start() override;
  void OnEnable() override;
};

}  // namespace game
