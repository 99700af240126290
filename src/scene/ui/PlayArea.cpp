#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/MoveController.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/UiKit.h"

namespace scene {

game::MoveController& BuildPlayArea(engine::Scene& scene, engine::GameObject& canvas) {
  // Invisible, but a graphic all the same: touches only reach what a graphic stands for.
  engine::Image& area = AddImage(scene, canvas, "play area", UiPlace::Fill(), engine::Color::clear(), true);
  return area.gameObject().AddComponent<game::MoveController>();
}

}  // namespace scene
