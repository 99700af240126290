/*
 * Assembles the level intro: a frame with no backdrop, the screen component on the frame's root,
 * and its widgets on the panel inside. The component gets pointers to the level text and both
 * buttons; the challenge line is fixed text and is not handed over.
 */
#include "engine/core/GameObject.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/buttons/CustomButton.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/ScreenFrame.h"

namespace scene {

game::AwakeBossScreen& BuildIntroScreen(engine::Scene& scene, engine::GameObject& canvas) {
  const ScreenFrame frame = AddScreenFrame(scene, canvas, "Intro screen");
  auto& intro = frame.root.AddComponent<game::AwakeBossScreen>();
  intro.Init(game::CanvasGroupAlphaAnimType::Enabled);
  intro.levelText = &AddLevelLabel(scene, frame.panel, 170, 96);
  AddLabel(scene, frame.panel, "challenge", "The boss is waiting at the end of the road!",
           UiPlace::Top(320, {960, 70}), {44, Rgb(0xFFE066)});
  intro.settingsButton = &AddSettingsButton(scene, frame.panel);
  intro.startButton = &AddMainButton(scene, frame.panel, "start", "START", Rgb(0x3DDC5A)).button;
  return intro;
}

}  // namespace scene
