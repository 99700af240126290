/*
 * Assembles the settings screen: a dimming backdrop over the level, a window in the middle, and in
 * it a column of switches, the reset button and the privacy link. Each button that the settings
 * component handles is handed to it as a pointer, the captioned ones together with their label so
 * that the text can be rewritten.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/buttons/CustomButton.h"
#include "game/ui/buttons/LinkButton.h"
#include "game/ui/buttons/LongPressButton.h"
#include "game/ui/screens/SettingsScreen.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/ScreenFrame.h"

namespace scene {
namespace {

// The switches start 170 units apart, so rows of 140 leave gaps of 30; a taller row needs new y
// values below.
constexpr engine::Vector2 kRowSize{680, 140};
constexpr engine::Color kSwitchFace = Rgb(0x3DA5FF);
constexpr engine::Color kLinkFace = Rgb(0x4A5A7D);

// A switch's caption says what it switches and how it stands; the screen writes it when shown.
LabelledButton AddSwitch(engine::Scene& scene, engine::GameObject& window, const char* name,
                         const char* caption, float y) {
  return AddButton(scene, window, name, caption, UiPlace::Top(y, kRowSize), kSwitchFace, 56);
}

}  // namespace

game::SettingsScreen& BuildSettingsScreen(engine::Scene& scene, engine::GameObject& canvas) {
  const ScreenFrame frame = AddScreenFrame(scene, canvas, "Settings screen", Rgb(0x000000, 0.6f));
  auto& settings = frame.root.AddComponent<game::SettingsScreen>();
  settings.Init(game::CanvasGroupAlphaAnimType::Disabled);
  // The widgets below hang from the window and not the panel, so their y values count from its top
  // edge and must fit in its 1300 units.
  engine::GameObject& window =
      AddImage(scene, frame.panel, "window", UiPlace::Centre({0, 0}, {860, 1300}), Rgb(0x24304A), true)
          .gameObject();
  AddLabel(scene, window, "title", "SETTINGS", UiPlace::Top(50, {600, 110}), {80});
  settings.closeButton =
      &AddIconButton(scene, window, "close", "cross", UiPlace::TopRight({24, 24}, {110, 110}), Rgb(0xFF4D4D));

  const LabelledButton music = AddSwitch(scene, window, "music", "Music: ON", 200);
  settings.musicButton = &music.button;
  settings.musicButtonText = &music.label;
  const LabelledButton sounds = AddSwitch(scene, window, "sounds", "Sounds: ON", 370);
  settings.soundsButton = &sounds.button;
  settings.soundsButtonText = &sounds.label;
  const LabelledButton vibrations = AddSwitch(scene, window, "vibrations", "Vibro: ON", 540);
  settings.vibrationsButton = &vibrations.button;
  settings.vibrationsButtonText = &vibrations.label;

  // The last switch ends at 540 + 140 = 680, so this starts 80 units lower, a wider gap than
  // between the switches.
  const LabelledButton reset =
      AddButton(scene, window, "reset", "Reset Progress", UiPlace::Top(760, kRowSize), Rgb(0xE84545), 56);
  reset.button.gameObject().AddComponent<game::LongPressButton>();
  settings.resetProgressButton = &reset.button;
  settings.resetProgressButtonText = &reset.label;
  AddLabel(scene, window, "reset hint",
           "Hold it for 5 seconds to start again from level 1 with the first knife",
           UiPlace::Top(930, {760, 120}), {36, Rgb(0xB8C2D9), false, engine::TextAnchor::MiddleCenter, true});
  // Where players look for what the game's analytics keep: at the foot of the settings.
  LabelledButton privacy =
      AddButton(scene, window, "privacy", "Privacy note", UiPlace::Top(1080, {440, 100}), kLinkFace, 44);
  // The link is a component on the button's own object, so the settings component is given no
  // pointer to this button.
  privacy.button.gameObject().AddComponent<game::LinkButton>().url = SLICE_RUNNER_PRIVACY_URL;
  return settings;
}

}  // namespace scene
