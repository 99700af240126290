#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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
  engine::Ref<engine::Button> musicButton{this};
  engine::Ref<engine::Text> musicButtonText{this};
  engine::Ref<engine::Button> soundsButton{this};
  engine::Ref<engine::Text> soundsButtonText{this};
  engine::Ref<engine::Button> vibrationsButton{this};
  engine::Ref<engine::Text> vibrationsButtonText{this};
  // Its object also carries the LongPressButton that triggers the reset.
  engine::Ref<engine::Button> resetProgressButton{this};
  engine::Ref<engine::Text> resetProgressButtonText{this};
  engine::Ref<engine::Button> closeButton{this};

  void CloseScreen();
  // The hint after a click on the reset button; every click starts one of its own.
  engine::Routine ChangeResetButtonText();

 private:
  void Start() override;
  void OnEnable() override;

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
