#include "game/ui/screens/SettingsScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/HapticsPlayer.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/SavedProgress.h"
#include "game/managers/ScreensManager.h"
#include "game/managers/SoundsManager.h"
#include "game/ui/buttons/LongPressButton.h"

namespace game {

namespace {
constexpr float kHintSeconds = 2.0f;
constexpr std::string_view kResetText = "Reset Progress";
// Only words: the hold itself is timed by LongPressButton, so a change of its duration needs a
// change here too.
constexpr std::string_view kHintText = "Hold 5 Seconds";
}  // namespace

void SettingsScreen::Start() {
  musicButton->onClick.AddListener([this] { SwitchMusic(); });
  soundsButton->onClick.AddListener([this] { SwitchSounds(); });
  vibrationsButton->onClick.AddListener([this] { SwitchVibrations(); });
  resetProgressButton->onClick.AddListener([this] { StartCoroutine(ChangeResetButtonText()); });
  // The component is used without a check, so the reset button's object must carry it before Start
  // runs.
  resetProgressButton->GetComponent<LongPressButton>()->onLongPress.AddListener([this] { ResetProgress(); });
  closeButton->onClick.AddListener([this] { CloseScreen(); });
}

void SettingsScreen::OnEnable() {
  ShowMusic();
  ShowSounds();
  ShowVibrations();
}

// Hides the screen registered with the screens manager, the same one the main menu opens.
void SettingsScreen::CloseScreen() { Global::screensManager->settingsScreen->Hide(true, {}); }

// Each run puts the label back on its own clock: after clicks at 0 s and 1.5 s, the first run
// restores it at 2 s and the second writes the same text again at 3.5 s.
engine::Routine SettingsScreen::ChangeResetButtonText() {
  resetProgressButtonText->SetText(std::string(kHintText));
  co_await engine::WaitForSeconds{kHintSeconds};
  resetProgressButtonText->SetText(std::string(kResetText));
}

void SettingsScreen::ShowSwitch(engine::Text& label, std::string_view name, std::string_view key) const {
  // Only a stored 1 counts as on; 0 or another number shows OFF.
  const bool on = services().store().GetInt(key) == 1;
  label.SetText(std::string(name) + (on ? "ON" : "OFF"));
}

void SettingsScreen::ShowMusic() const { ShowSwitch(*musicButtonText, "Music: ", PrefsKeys::MUSIC); }
void SettingsScreen::ShowSounds() const { ShowSwitch(*soundsButtonText, "Sounds: ", PrefsKeys::SOUNDS); }
void SettingsScreen::ShowVibrations() const {
  ShowSwitch(*vibrationsButtonText, "Vibro: ", PrefsKeys::VIBRATIONS);
}

// Music already playing goes on: the switch is read at the next start of the music.
void SettingsScreen::SwitchMusic() {
  // Toggled before the label is refreshed, which would otherwise show the old state.
  SavedProgress(services().store()).ToggleSwitch(PrefsKeys::MUSIC);
  ShowMusic();
}

// The hit sound is heard only when sounds have just been switched on.
void SettingsScreen::SwitchSounds() {
  // The toggle comes before the sound request, so that the new state decides whether it is heard.
  SavedProgress(services().store()).ToggleSwitch(PrefsKeys::SOUNDS);
  ShowSounds();
  Global::soundsManager->PlayHitSound(1);
}

// Played on the motor directly, so that switching vibrations on is felt.
void SettingsScreen::SwitchVibrations() {
  SavedProgress progress(services().store());
  progress.ToggleSwitch(PrefsKeys::VIBRATIONS);
  ShowVibrations();
  // Asked after the toggle, so switching off stays still.
  if (progress.VibrationsOn()) services().haptics().PlayPreset(engine::HapticPreset::HeavyImpact);
}

// The finger is still down when the scene is replaced, so no hint follows a reset.
void SettingsScreen::ResetProgress() {
  // Reset before the load, so that the new scene is built from the reset progress.
  SavedProgress(services().store()).ResetProgress();
  scene().LoadScene(scene().buildIndex());
}

}  // namespace game
