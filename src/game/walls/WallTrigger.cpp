/*
 * Recolours a gate through a material pointer that Awake takes from the renderer, so Awake must
 * run before SetColor.
 */
#include "game/walls/WallTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void WallTrigger::Awake() {
  gateRenderer = GetComponent<engine::MeshRenderer>();
  material = &gateRenderer->material();
}

void WallTrigger::SetColor(engine::Color color) { material->color = color; }

}  // namespace game
