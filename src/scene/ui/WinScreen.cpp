#include "engine/core/GameObject.h"
#include "game/managers/SoundsManager.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/buttons/CustomButton.h"
#include "game/ui/screens/GameWinScreen.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/ScreenFrame.h"

namespace scene {

game::GameWinScreen& BuildWinScreen(engine::Scene& scene, engine::GameObject& canvas) {
  const ScreenFrame frame = AddScreenFrame(scene, canvas, "Win screen", Rgb(0x000000, 0.35f));
  auto& win = frame.root.AddComponent<game::GameWinScreen>();
  win.Init(game::CanvasGroupAlphaAnimType::Disabled);
  AddAppearanceSound(scene, frame.root, &game::SoundsManager::PlayGameWinSound);
  win.levelText = &AddLevelLabel(scene, frame.panel, 170, 96);
  AddHeadline(scene, frame.panel, "LEVEL COMPLETE!", Rgb(0xFFD23F));
  win.nextLevelButton = &AddMainButton(scene, frame.panel, "next", "NEXT LEVEL", Rgb(0x3DDC5A)).button;
  return win;
}

}  // namespace scene
