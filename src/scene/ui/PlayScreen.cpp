/*
 * Assembles what the player sees during the run and hands back its screen, combo and progress
 * components, because BuildWinScreen needs the last two for its rewards.
 */
#include "engine/core/GameObject.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/buttons/CustomButton.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/ScreenFrame.h"

namespace scene {

PlayScreenParts BuildPlayScreen(engine::Scene& scene, engine::GameObject& canvas) {
  const ScreenFrame frame = AddScreenFrame(scene, canvas, "Play screen");
  auto& play = frame.root.AddComponent<game::GamePlayScreen>();
  play.Init(game::CanvasGroupAlphaAnimType::Disabled);
  play.levelText = &AddLevelLabel(scene, frame.panel, 40, 64);
  // On a 1080-unit-wide panel the button ends at x = 236, just left of the 600-wide level label,
  // which begins at 240.
  play.restartButton = &AddButton(scene, frame.panel, "restart", "Restart",
                                  UiPlace::TopLeft({36, 36}, {200, 100}), Rgb(0xFF9F1C), 40)
                            .button;
  game::TakeProgress& takeProgress = BuildWeaponBar(scene, frame.panel);
  game::Combo& combo = BuildComboMeter(scene, frame.panel);
  return {play, combo, takeProgress};
}

}  // namespace scene
