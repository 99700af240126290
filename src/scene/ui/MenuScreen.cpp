#include "engine/core/GameObject.h"
#include "game/anim/ScaleAnim.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/buttons/CustomButton.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/ScreenFrame.h"

namespace scene {

game::MainMenuScreen& BuildMainMenuScreen(engine::Scene& scene, engine::GameObject& canvas) {
  const ScreenFrame frame = AddScreenFrame(scene, canvas, "Main menu");
  auto& menu = frame.root.AddComponent<game::MainMenuScreen>();
  menu.Init(game::CanvasGroupAlphaAnimType::Disabled);
  menu.levelText = &AddLevelLabel(scene, frame.panel, 170, 96);
  menu.settingsButton = &AddSettingsButton(scene, frame.panel);
  // The call to play pulses now and then, as the menu has no button to press. It stands below
  // the runner, who waits a third of the way up the screen.
  engine::Text& call =
      AddLabel(scene, frame.panel, "hold to run", "HOLD TO RUN", UiPlace::Bottom(190, {900, 120}), {84});
  call.gameObject().AddComponent<game::ScaleAnim>();
  // Low on the screen, so narrow enough to leave the page's button its corner.
  const float helpWidth = kReferenceResolution.x - 2 * kPageButtonCorner;
  AddLabel(scene, frame.panel, "how to play", "Drag to steer, slice in order for combos",
           UiPlace::Bottom(110, {helpWidth, 70}), {42, Rgb(0xFFE066)});
  return menu;
}

}  // namespace scene
