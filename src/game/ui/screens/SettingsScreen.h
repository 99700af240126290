#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The music, sounds and vibrations switches and the progress reset, which needs the reset
// button held for 5 seconds; a plain click only shows how for 2 seconds. Opened from the intro
// and the main menu above the screen there, closed by its own button.
class SettingsScreen : public engine::Behaviour<SettingsScreen, UIScreen> {
 public:
  engine::Button* musicButton = nullptr;
  engine::Text* musicButtonText = nullptr;
  engine::Button* soundsButton = nullptr;
  engine::Text* soundsButtonText = nullptr;
  engine::Button* vibrationsButton = nullptr;
  engine::Text* vibrationsButtonText = nullptr;
  // Its object also carries the LongPressButton that triggers the reset.
  engine::Button* resetProgressButton = nullptr;
  engine::Text* resetProgressButtonText = nullptr;
  engine::Button* closeButton = nullptr;

  void CloseScreen();
  // The hint after a click on the reset button; every click starts one of its own.
  engine::Routine ChangeResetButtonText();

 private:
  void Start() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void ShowSwitch(engine::Text& label, std::string_view name, std::string_view key) const;
  void ShowMusic() const;
  void ShowSounds() const;
  void ShowVibrations() const;
  void SwitchMusic();
  void SwitchSounds();
  void SwitchVibrations();
  void ResetProgress();
};

}  // namespace game
