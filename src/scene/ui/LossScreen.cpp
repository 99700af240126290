/*
 * Puts together the screen for a lost run, with the screen component and its sound on the frame's
 * root and the texts and restart button on its panel. Only the level label and the button are
 * stored in the component.
 */
#include "engine/core/GameObject.h"
#include "game/managers/SoundsManager.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/buttons/CustomButton.h"
#include "game/ui/screens/GameOverScreen.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/ScreenFrame.h"

namespace scene {

game::GameOverScreen& BuildLossScreen(engine::Scene& scene, engine::GameObject& canvas) {
  const ScreenFrame frame = AddScreenFrame(scene, canvas, "Loss screen", Rgb(0x000000, 0.35f));
  auto& loss = frame.root.AddComponent<game::GameOverScreen>();
  loss.Init(game::CanvasGroupAlphaAnimType::Disabled);
  // Goes on the root, beside the screen component, because the sound follows its own object's
  // appearing.
  AddAppearanceSound(scene, frame.root, &game::SoundsManager::PlayGameLostSound);
  loss.levelText = &AddLevelLabel(scene, frame.panel, 170, 96);
  AddHeadline(scene, frame.panel, "OUCH!", Rgb(0xFF5A5A));
  AddLabel(scene, frame.panel, "reason", "A wall stopped your knife. Try again!",
           UiPlace::Centre({0, 170}, {960, 80}), {48});
  loss.restartButton = &AddMainButton(scene, frame.panel, "restart", "RESTART", Rgb(0xFF9F1C)).button;
  return loss;
}

}  // namespace scene
