#pragma once

#include "engine/core/Component.h"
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
  engine::Button* settingsButton = nullptr;
  engine::Text* levelText = nullptr;

 private:
  void Start() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game
