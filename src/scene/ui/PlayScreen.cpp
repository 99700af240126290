/*
 * Assembles what is shown over the run and returns the parts that the win screen's builder and the
 * game manager need.
 */
#include "engine/core/GameObject.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/buttons/CustomButton.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/ScreenFrame.h"

namespace scene {

PlayScreenParts BuildPlayScreen(engine::Scene& scene, engine::GameObject& canvas,
                                const engine::Transform& runner) {
  const ScreenFrame frame = AddScreenFrame(scene, canvas, "Play screen");
  auto& play = frame.root.AddComponent<game::GamePlayScreen>();
  play.Init(game::CanvasGroupAlphaAnimType::Disabled);
  // On the root and not the panel, so the strips reach the canvas edges even where the safe area
  // stops short of them.
  engine::CanvasGroup& glow = AddEdgeGlow(scene, frame.root);
  play.levelText = &AddLevelLabel(scene, frame.panel, 40, 64);
  play.restartButton = &AddButton(scene, frame.panel, "restart", "Restart",
                                  UiPlace::TopLeft({36, 36}, {200, 100}), Rgb(0xFF9F1C), 40)
                            .button;
  game::TakeProgress& takeProgress = BuildWeaponBar(scene, frame.panel);
  const ComboMeterParts meter = BuildComboMeter(scene, frame.panel);
  // Last, because it is wired to the meter's combo and coin and to the glow, which must exist by
  // then.
  AddRunCheers(scene, frame.root, meter, glow, runner);
  return {play, meter.combo, takeProgress};
}

}  // namespace scene
